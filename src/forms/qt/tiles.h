// A grid of square tiles over an area: the tiles drawings touched are marked, and handed back
// as runs of neighbours along each row. Marking a few tiles costs less than keeping a region
// of many small rectangles, and the runs make few, wide pieces to work on. A grid counts in
// the pixels of the area it covers, whichever those are: the owner names its unit (a layer's
// inked tiles are device pixels, a window's tiles to repaint logical ones).
#pragma once

#include <QRect>
#include <QSize>

#include <vector>

namespace forms::qt {

class TileGrid {
public:
    explicit TileGrid(int side) : side_(side) { }

    QSize size() const { return size_; }
    // Covers an area of `size` anew with no tile marked; whether any was marked before.
    bool reset(QSize size);
    // Marks every tile `area` touches within the grid's area.
    void mark(const QRect& area);
    // The marked tiles, each run of neighbours in a row one rectangle cut to the grid's area;
    // none is marked afterwards.
    std::vector<QRect> takeRuns();

private:
    int side_;
    QSize size_;
    int columns_ = 0;
    std::vector<bool> marked_;
};

} // namespace forms::qt
