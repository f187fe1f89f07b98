#include "shell/main_timeline.h"

#include "shell/button.h"
#include "shell/exit_dialog.h"

namespace pindle {
namespace {

constexpr int hauntedLevel = 6;
constexpr int ghostAtRest = 2;

/// "02:05". There is no field for hours.
QString minutesAndSeconds(qint64 seconds)
{
    return QString("%1:%2").arg(seconds / 60, 2, 10, QChar('0')).arg(seconds % 60, 2, 10, QChar('0'));
}

} // namespace

Main::Main(Stage& stage, const Platform& platform, Settings settings)
    : settings_(std::move(settings)), lifecycle_(platform.lifecycle), adverts_(platform.adverts, settings_),
      links_(platform.links, settings_), music_(platform.sound, lifecycle_), progress_(platform.store),
      clock_(stage.timers(), progress_)
{
}

void Main::created()
{
    initFun2();
    lifecycle_.onBackKey = [this] { handleKeys(); };
}

void Main::initFun2()
{
    lifecycle_.keepScreenAwake();
    lifecycle_.showFullScreen();
}

void Main::handleKeys()
{
    showExitDialog(child("gamesClose_mc"), [this] { yesFunclose1(); });
}

void Main::yesFunclose1()
{
    music_.stop();
    lifecycle_.exit();
}

void Main::hideOptions()
{
    child("options").hide();
    // The cover's shade only dims the button, so with the button gone it would be a dark disc over nothing. The cover
    // itself stays as the rooms set it; both are made afresh when the room screen is entered again.
    child("ophide.shade").hide();
}

void Main::scoreFunc(int level)
{
    clock_.scoreFunc(level);
    if (level == levelCount) // No incFunc follows, and the app may well end here.
        progress_.saveFirstResult(level);
}

void Main::showScreen(std::string_view label)
{
    // A room that has been left is over: nothing that it has set going may act on what comes next.
    if (Clip* container = find("cont_mc"))
        container->retire();
    if (bgClip_)
        bgClip_->retire();
    clock_.endVisit();
    gotoAndStop(label);
}

void Main::entered(int)
{
    const std::string screen = currentLabel();
    if (screen.empty())
        return; // The preloader's frames.
    stop();
    child("stopPanel").hide();
    if (screen == screens::title)
        enterTitle();
    else if (screen == screens::levelSelect)
        enterLevelSelect();
    else if (screen == screens::room)
        enterRoom();
    else if (screen == screens::levelComplete)
        enterLevelComplete();
    else if (screen == screens::gameComplete)
        enterGameComplete();
}

void Main::enterTitle()
{
    picker_.startfunloc();
    armButton(child("play_btn"), On::press, [this] { playfunction(); });
    music_.start();
    music_.followApp(true);
    armRateButton();
}

void Main::enterLevelSelect()
{
    armMoreButton();
    strip_.enter(progress_.selectCnt);
}

void Main::enterRoom()
{
    child("cont_mc").delay(0ms, [this] { startFunc(); });
    armButton(child("options"), On::click, [this] { options_.optionsFunc(lev_); });
}

void Main::enterLevelComplete()
{
    adverts_.videoAdFun();
    armButton(child("nextbtnn"), On::press, [this] { nextfunc(); });
    child("levelscore_txt").setText(QString::number(progress_.gameScore[lev_]));
    armRateButton();
    armMoreButton();
}

void Main::enterGameComplete()
{
    adverts_.videoAdFun();
    const auto [overallScore, overallTime] = progress_.totalScrCalculation();
    child("totaltime_mc").setText(minutesAndSeconds(overallTime));
    child("totalscore_mc").setText(QString::number(overallScore));
    armButton(child("Again_btn"), On::press, [this] { againfunc(); });
    removeEventFun();
    armRateButton();
    armMoreButton();
}

void Main::armRateButton()
{
    armButton(child("Rate_mc"), On::click, [this] { links_.rateFun(); });
    child("Rate_mc.Rate").gotoAndStop(progress_.strloc);
}

void Main::armMoreButton()
{
    armButton(child("more_btn"), On::click, [this] { links_.decorefun(); });
}

void Main::againfunc()
{
    progress_.final_refresh();
    showScreen(screens::title);
}

void Main::removeEventFun()
{
    music_.followApp(false);
    links_.rateFun();
}

void Main::levelSelected(int level)
{
    lev_ = level;
    showScreen(screens::room);
}

void Main::startFunc()
{
    bgClip_ = stage().create("level" + std::to_string(lev_));
    child("cont_mc").addChild(bgClip_, "bgClip");
}

void Main::abandonRoom(std::string_view screen)
{
    if (lev_ == hauntedLevel) {
        for (const char* ghost : {"baseImage.gh1", "baseImage.gh2"})
            bgClip_->child(ghost).gotoAndStop(ghostAtRest);
    }
    showScreen(screen);
}

} // namespace pindle
