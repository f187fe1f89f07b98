// Main, the shell itself: the timeline whose frames are the screens, and the owner of all that outlasts a screen.
#pragma once

#include "display/stage.h"
#include "shell/language_picker.h"
#include "shell/level_strip.h"
#include "shell/options_panel.h"
#include "shell/screens.h"
#include "shell/shell.h"

namespace pindle {

class Main : public Clip, public Shell {
public:
    /// The platform's parts must last as long as the stage is run.
    Main(Stage& stage, const Platform& platform, Settings settings);

    void startClock(int level) override { clock_.start(level); }
    void showOphide(bool shown) override { child("ophide").setVisible(shown); }
    void interAdFun() override { adverts_.interAdFun(); }
    void hideOptions() override;
    void scoreFunc(int level) override;
    void incFunc() override { progress_.incFunc(lev_); }
    void showScreen(std::string_view label) override;

    /// The level chosen last.
    int lev() const { return lev_; }
    /// The room entered last; null before the first.
    Clip* bgClip() const { return bgClip_.get(); }
    const Progress& progress() const { return progress_; }
    Captions& captions() { return captions_; }
    OutboundLinks& links() { return links_; }

private:
    void created() override;
    void entered(int frame) override;

    /// Sets the display up.
    void initFun2();

    void enterTitle();
    void enterLevelSelect();
    void enterRoom();
    void enterLevelComplete();
    void enterGameComplete();
    void armRateButton();
    void armMoreButton();

    /// The play, next and replay buttons.
    void playfunction() { showScreen(screens::levelSelect); }
    void nextfunc() { showScreen(screens::levelSelect); }
    void againfunc();
    /// Opens the store page, and lets the music play on behind it.
    void removeEventFun();
    void levelSelected(int level);
    /// Creates the room of level `lev`.
    void startFunc();
    /// The way out through the options panel.
    void abandonRoom(std::string_view screen);
    void handleKeys();
    /// The exit dialog's yes button.
    void yesFunclose1();

    const Settings settings_;
    Lifecycle& lifecycle_;
    AdvertRequests adverts_;
    OutboundLinks links_;
    Music music_;
    Progress progress_;
    LevelClock clock_;
    Captions captions_{*this, progress_.strloc};
    LanguagePicker picker_{*this, progress_, captions_};
    LevelStrip strip_{*this, [this](int level) { levelSelected(level); }};
    OptionsPanel options_{{*this, clock_, music_, adverts_, links_, [this](auto screen) { abandonRoom(screen); }}};

    int lev_ = 2;
    std::shared_ptr<Clip> bgClip_;
};

} // namespace pindle
