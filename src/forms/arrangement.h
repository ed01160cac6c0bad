// Two windows on one screen: the program's main window and a companion that the user works in
// beside it (a table filled in while reading an instrument). Where the screen holds both without
// overlap they stand side by side, or one above the other; where it does not, the companion
// covers the screen and one key brings the other window forward.
#pragma once

#include "forms/types.h"

namespace forms {

enum class Arrangement { Beside, Below, OneAtATime };

struct ArrangedFrames {
    Arrangement how = Arrangement::OneAtATime;
    RectF main;      // the main window's frame
    RectF companion; // the companion's frame
};

// Where the two frames go on `screen` (the area windows may take). `main` is the main window's
// frame as it stands; while `mainMayMove` it goes to the screen's top left corner first, else
// it stays and the companion takes the larger room right or left of it, below or above it.
// The companion needs a frame of at least `companionWidth` × `companionHeight` and takes all
// the room it is given: the rest of the screen's width at full height beside, the rest of its
// height at full width below. Beside is preferred to below.
ArrangedFrames arrange(const RectF& screen, const RectF& main, bool mainMayMove, double companionWidth,
                       double companionHeight);

} // namespace forms
