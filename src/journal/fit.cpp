// The least-squares line through the origin.
#include "journal/fit.h"

namespace journal {

std::optional<double> slopeThroughOrigin(const std::vector<Point>& points)
{
    double xy = 0;
    double xx = 0;
    for (const Point& point : points) {
        xy += point.x * point.y;
        xx += point.x * point.x;
    }
    if (xx <= 0)
        return std::nullopt;
    return xy / xx;
}

} // namespace journal
