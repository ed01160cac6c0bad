/*
 * Places a main window and its companion on one screen. The main frame is first moved to the
 * screen's corner if allowed, then the free room on each of its sides is measured: a full-height
 * companion beside it is tried first, then a full-width one below or above, else the companion
 * covers the screen.
 */
#include "forms/arrangement.h"

#include <algorithm>

namespace forms {

ArrangedFrames arrange(const RectF& screen, const RectF& main, bool mainMayMove, double companionWidth,
                       double companionHeight)
{
    ArrangedFrames frames;
    frames.main = main;
    if (mainMayMove) {
        frames.main.left = screen.left;
        frames.main.top = screen.top;
    }
    const RectF& m = frames.main;
    const double screenRight = screen.left + screen.width;
    const double screenBottom = screen.top + screen.height;
    // The main window wholly on the screen, else nothing stands beside it.
    const bool onScreen = m.left >= screen.left && m.top >= screen.top && m.left + m.width <= screenRight
                          && m.top + m.height <= screenBottom;
    // E.g. screen 1920 wide from 0, main moved to 0 and 800 wide: right is 1120 and left 0, so a
    // companion needing 1000 stands at 800, 1120 wide.
    const double right = screenRight - (m.left + m.width);
    const double left = m.left - screen.left;
    const double below = screenBottom - (m.top + m.height);
    const double above = m.top - screen.top;
    if (onScreen && std::max(right, left) >= companionWidth && screen.height >= companionHeight) {
        frames.how = Arrangement::Beside;
        // On equal room the right (or, below, the lower) side wins.
        frames.companion = right >= left ? RectF{m.left + m.width, screen.top, right, screen.height}
                                         : RectF{screen.left, screen.top, left, screen.height};
    } else if (onScreen && std::max(below, above) >= companionHeight && screen.width >= companionWidth) {
        frames.how = Arrangement::Below;
        frames.companion = below >= above ? RectF{screen.left, m.top + m.height, screen.width, below}
                                          : RectF{screen.left, screen.top, screen.width, above};
    } else {
        frames.how = Arrangement::OneAtATime;
        // Shown one at a time, the main window keeps the frame it had, undoing the move to the
        // corner.
        frames.main = main;
        frames.companion = screen;
    }
    return frames;
}

} // namespace forms
