// The steps and conditions that every level's tables are written in. Paths are read as Cue::at reads them.
#pragma once

#include "room/cue.h"

namespace pindle::steps {

using namespace flags;
using Path = std::string;

inline constexpr char self[] = "";
inline constexpr char parent[] = "..";

/// The usual pause between two stages of a prop.
constexpr Duration beat = 300ms;

// Conditions

Condition taken(Item item);
Condition usedUp(Item item);
/// The item's icon shows that look.
Condition looks(Item item, int frame);
/// False if the clip is absent.
Condition showsFrame(const Path& path, int frame);

// Order

Step when(const Condition& condition, const Step& step);
/// Sets the flag and does the step, unless the flag was set already.
Step once(Flag flag, const Step& step);
/// Never cancelled: it runs even if the cue's clip has left the stage by then, unless the whole room has.
Step after(Duration delay, const Step& step);
/// Does the step for another clip. Delayed steps in it stay with that very clip, whatever takes its name meanwhile.
Step on(const Path& path, const Step& step);
/// Like `on`, for a clip that may rightly be absent.
Step onIfPresent(const Path& path, const Step& step);

// Flags

Step set(Flag flag);
Step clear(Flag flag);

// Clips

Step showFrame(const Path& path, int frame);
Step nextFrame(const Path& path);
Step playFrom(const Path& path, int frame);
/// From the frame after the one shown.
Step playOn(const Path& path);
/// These two are for the cue's own clip.
Step play();
Step stop();
Step hide(const Path& path);
Step reveal(const Path& path);
Step letTapsThrough(const Path& path, bool through = true);
/// Brings a fresh fixture to the frame that the flags call for.
Step restore(const Condition& condition, const Path& path, int frame);
/// Hides the picture of an item that has been taken.
Step hideOnceTaken(Item item, const Path& path);

// Taps. The path must lead down from the cue's clip. Wiring a handler of the same name again replaces it.

Step onPress(const std::string& handler, const Path& path, const Step& step);
Step onClick(const std::string& handler, const Path& path, const Step& step);
Step unwire(const std::string& handler, const Path& path);

// The room

/// Offers the item from the pickup among the children of the clip at the path.
Step offer(Item item, const Path& holder = self);
Step useUp(Item item);
Step setLook(Item item, int frame);
Step goToScene(const std::string& label);
Step interstitial();
Step win();

} // namespace pindle::steps
