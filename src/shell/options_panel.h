// The room screen's options panel. The room goes on under it; only its clock stands.
#pragma once

#include "display/clip.h"
#include "shell/advert_requests.h"
#include "shell/level_clock.h"
#include "shell/music.h"
#include "shell/outbound_links.h"
#include "shell/screens.h"

namespace pindle {

class OptionsPanel {
public:
    /// The frames of the sound button.
    static constexpr int playingFace = 1, mutedFace = 2;

    struct Needs {
        Clip& timeline;
        LevelClock& clock;
        Music& music;
        AdvertRequests& adverts;
        OutboundLinks& links;
        /// Leaves the room for another screen.
        std::function<void(std::string_view screen)> leaveFor;
    };

    explicit OptionsPanel(Needs needs) : needs_(std::move(needs)) {}

    /// Opens the panel over the room of level `lev`.
    void optionsFunc(int lev);

private:
    void closeOptionsPanel() { setOpen(false); }
    void menuFunc() { needs_.leaveFor(screens::title); }
    void optionsLevSel() { needs_.leaveFor(screens::levelSelect); }
    void muteFunc();
    /// Slides the panel in or out, and with it blocks or frees the room and its clock.
    void setOpen(bool open);
    void showSoundFace();
    Clip& panel() const { return needs_.timeline.child("optionsPanel"); }

    Needs needs_;
};

} // namespace pindle
