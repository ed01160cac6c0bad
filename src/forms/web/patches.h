// The parts of a view that need repainting, kept as few rectangles as is cheap: neighbours
// are joined when that adds little area, far-apart ones stay apart (the moving charges
// change many small places round the loop, and repainting everything between them would
// keep the processor busy).
#pragma once

#include "forms/types.h"

#include <vector>

namespace forms::web {

class Patches {
public:
    // Adds a logical rectangle, widened to whole pixels with a pixel to spare.
    void add(const RectF& touched);
    bool empty() const { return patches_.empty(); }
    // The patches, leaving none behind.
    std::vector<RectF> take();

private:
    std::vector<RectF> patches_;
};

} // namespace forms::web
