/*
 * Opening and closing share one routine that sets the clock, the stopPanel and the panel's slide
 * together. The menu and level select buttons skip it and leave the room with the panel still
 * open.
 */
#include "shell/options_panel.h"

#include "shell/button.h"

namespace pindle {
namespace {

constexpr TweenTo inView{.x = 560, .y = 328};
constexpr TweenTo outOfView{.x = 560, .y = -540.15};
constexpr Duration slideTime = 500ms;

} // namespace

void OptionsPanel::optionsFunc(int lev)
{
    needs_.adverts.interAdFun();
    setOpen(true);
    const auto onClick = [this](std::string_view button, Handler action) {
        armButton(panel().child(button), On::click, std::move(action));
    };
    onClick("closeOp", [this] { closeOptionsPanel(); });
    onClick("menuBtn", [this] { menuFunc(); });
    onClick("levelSelectBtn", [this] { optionsLevSel(); });
    onClick("sound", [this] { muteFunc(); });
    // The level is copied, since the tap comes after this call has returned.
    onClick("walk_mc", [this, lev] { needs_.links.walkFun(lev); });
    // The mute setting outlasts the panel, so the face is set at each opening.
    showSoundFace();
}

void OptionsPanel::muteFunc()
{
    needs_.music.setMuted(!needs_.music.isMuted());
    showSoundFace();
}

void OptionsPanel::setOpen(bool open)
{
    needs_.clock.setPaused(open);
    needs_.timeline.child("stopPanel").setVisible(open);
    panel().tween(open ? inView : outOfView, slideTime);
}

void OptionsPanel::showSoundFace()
{
    panel().child("sound").gotoAndStop(needs_.music.isMuted() ? mutedFace : playingFace);
}

} // namespace pindle
