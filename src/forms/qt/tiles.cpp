/*
 * Keeps one flag per square tile, row by row. reset sizes the grid and clears it, mark sets the
 * flags an area touches, and takeRuns turns them into rectangles and clears them again.
 */
#include "forms/qt/tiles.h"

#include <algorithm>

namespace forms::qt {

bool TileGrid::reset(QSize size)
{
    // This is checked before the flags are replaced.
    const bool anyMarked = std::find(marked_.begin(), marked_.end(), true) != marked_.end();
    size_ = size.expandedTo(QSize(0, 0));
    // Rounds up, so a width of 130 with side 64 gives 3 columns, the last covering 2 pixels.
    columns_ = (size_.width() + side_ - 1) / side_;
    const int rows = (size_.height() + side_ - 1) / side_;
    marked_.assign(size_t(columns_) * size_t(rows), false);
    return anyMarked;
}

void TileGrid::mark(const QRect& area)
{
    // Parts of the area outside the grid mark nothing.
    const QRect cut = area & QRect(QPoint(0, 0), size_);
    if (cut.isEmpty())
        return;
    for (int row = cut.top() / side_; row <= cut.bottom() / side_; ++row)
        for (int column = cut.left() / side_; column <= cut.right() / side_; ++column)
            marked_[size_t(row) * size_t(columns_) + size_t(column)] = true;
}

std::vector<QRect> TileGrid::takeRuns()
{
    std::vector<QRect> runs;
    const QRect whole(QPoint(0, 0), size_);
    // The row count follows from the flag count.
    const int rows = columns_ > 0 ? int(marked_.size() / size_t(columns_)) : 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns_;) {
            const auto at = [&](int c) { return marked_[size_t(row) * size_t(columns_) + size_t(c)]; };
            if (!at(column)) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < columns_ && at(column))
                ++column;
            // Cutting to the whole area trims tiles in the last column or row to the pixels
            // actually covered.
            runs.push_back(QRect(first * side_, row * side_, (column - first) * side_, side_) & whole);
        }
    }
    std::fill(marked_.begin(), marked_.end(), false);
    return runs;
}

} // namespace forms::qt
