// The least-squares line through the origin, y = s·x: the graph's line of tg α against I.
#pragma once

#include <optional>
#include <vector>

namespace journal {

struct Point {
    double x = 0;
    double y = 0;
};

// The slope s that makes Σ(yᵢ − s·xᵢ)² least: Σxᵢyᵢ / Σxᵢ². Empty with no point off x = 0.
std::optional<double> slopeThroughOrigin(const std::vector<Point>& points);

} // namespace journal
