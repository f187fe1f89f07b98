/*
 * Acts out an advert client on the stage, with timers in place of real loading. Each full-screen
 * kind has a state that load() takes from empty through loading to ready, and show() puts back to
 * empty, so each showing needs a load of its own. The banner keeps no state.
 */
#include "platform/house_adverts.h"

namespace pindle {
namespace {

/// Covers the screen until its close button, which a video shows only at its end, is clicked.
class FullScreenAdvert : public Clip {
    void entered(int) override
    {
        if (Clip* close = find("close"))
            close->arm(On::click, "close", [this] { parent().removeChild(*this); });
    }
};

} // namespace

void HouseAdverts::bind(Library& library)
{
    library.bind<Clip>("houseBanner");
    library.bind<FullScreenAdvert>("houseInterstitial");
    library.bind<FullScreenAdvert>("houseVideo");
}

void HouseAdverts::showBanner(const QString& unit, QSize size)
{
    if (unit.isEmpty())
        return;
    stage_.timers().after(loadingTime, [this, size] {
        const auto banner = stage_.create("houseBanner");
        // Measured before the scales are set, as they are ratios to it: artwork drawn 640 wide is
        // scaled by 0.5 for a banner of 320.
        const QSizeF drawn = banner->boundsOnStage().size();
        banner->geometry = {.x = (stageSize.width() - size.width()) / 2.0,
                            .y = qreal(stageSize.height() - size.height()),
                            .scaleX = size.width() / drawn.width(),
                            .scaleY = size.height() / drawn.height()};
        stage_.root().addChild(banner, "houseBanner");
    });
}

void HouseAdverts::load(State& state, const QString& unit)
{
    if (unit.isEmpty() || state != State::empty)
        return;
    state = State::loading;
    // The timer writes through this reference after the call has returned, so it must refer to a
    // member, never to a local.
    stage_.timers().after(loadingTime, [&state] { state = State::ready; });
}

void HouseAdverts::show(State& state, const std::string& className)
{
    if (state != State::ready)
        return;
    state = State::empty;
    stage_.root().addChild(stage_.create(className), className);
}

} // namespace pindle
