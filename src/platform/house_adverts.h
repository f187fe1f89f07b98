// A local advert client: the whole cycle of loading, showing and closing, with adverts from our own artwork.
#pragma once

#include "display/stage.h"
#include "platform/platform.h"

namespace pindle {

/// Adverts appear above everything that is on the stage when they are shown. A blank unit never loads.
class HouseAdverts : public Adverts {
public:
    static constexpr Duration loadingTime = 1500ms;

    /// Binds the classes of the adverts' artwork.
    static void bind(Library& library);

    explicit HouseAdverts(Stage& stage) : stage_(stage) {}

    void showBanner(const QString& unit, QSize size) override;
    bool isInterstitialReady() override { return interstitial_ == State::ready; }
    void showInterstitial() override { show(interstitial_, "houseInterstitial"); }
    void loadInterstitial(const QString& unit) override { load(interstitial_, unit); }
    bool isVideoReady() override { return video_ == State::ready; }
    void showVideo() override { show(video_, "houseVideo"); }
    void loadVideo(const QString& unit) override { load(video_, unit); }

private:
    enum class State { empty, loading, ready };

    void load(State& state, const QString& unit);
    void show(State& state, const std::string& className);

    Stage& stage_;
    State interstitial_ = State::empty;
    State video_ = State::empty;
};

} // namespace pindle
