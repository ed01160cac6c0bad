#include "forms/layers.h"

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

bool finite(double a, double b, double c)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

} // namespace

RectF Layers::clear(Layer layer, Color background)
{
    if (layer == Layer::Persistent)
        return fillPersistent(background);
    // A blank screen-only layer has nothing to take away, and nothing on the screen changes.
    if (screenBlank_)
        return {};
    screenBlank_ = true;
    return clearScreen();
}

RectF Layers::line(Layer layer, double x1, double y1, double x2, double y2, int width, Color color)
{
    if (!finite(x1, y1, 0) || !finite(x2, y2, 0))
        return {};
    const int penWidth = std::max(1, width);
    segment(layer, x1, y1, x2, y2, penWidth, color);
    // Round ends and smoothed edges reach half the pen and a pixel beyond the segment.
    const double pad = penWidth / 2.0 + 2;
    const double left = std::min(x1, x2) - pad;
    const double top = std::min(y1, y2) - pad;
    return drawn(layer, {left, top, std::max(x1, x2) + pad - left, std::max(y1, y2) + pad - top});
}

RectF Layers::circle(Layer layer, double x, double y, double radius, int width, Color outline, bool filled,
                     Color fill)
{
    if (!finite(x, y, radius))
        return {};
    radius = std::abs(radius);
    const int penWidth = std::max(1, width);
    if (radius <= crispRadius && penWidth == 1)
        crispCircle(layer, x, y, radius, outline, filled, fill);
    else
        smoothCircle(layer, x, y, radius, penWidth, outline, filled, fill);
    // A crisp circle lies round the pixel nearest its centre, up to half a pixel away.
    const double reach = radius + penWidth / 2.0 + 2;
    return drawn(layer, {x - reach, y - reach, 2 * reach, 2 * reach});
}

RectF Layers::text(Layer layer, double x, double y, const std::string& text, const Font& font, Color color)
{
    if (!finite(x, y, 0))
        return {};
    const double advance = print(layer, x, y, text, font, color);
    return drawn(layer, {x, y, advance + 2, lineHeight(font)});
}

void Layers::inked(const RectF&) { }

RectF Layers::drawn(Layer layer, const RectF& area)
{
    if (!(area.width > 0 && area.height > 0))
        return area;
    if (layer == Layer::Screen) {
        screenBlank_ = false;
        return area;
    }
    inked(area);
    if (!screenBlank_)
        erase(area);
    return area;
}

} // namespace forms
