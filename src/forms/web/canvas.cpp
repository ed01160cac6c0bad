#include "forms/web/canvas.h"

#include "forms/web/events.h"
#include "forms/web/js_api.h"

#include <algorithm>
#include <cmath>

namespace forms::web {

namespace {

// Circles up to this radius (pixels) are drawn crisp, in whole pixels: such discs are taken
// away again by drawing the same circle over them in another colour, which leaves no trace
// only when every pixel is either fully painted or untouched.
constexpr double crispRadius = 4;

int layerIndex(Layer layer)
{
    return layer == Layer::Persistent ? 0 : 1;
}

bool finite(double a, double b, double c)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

} // namespace

std::string cssFont(const Font& font)
{
    std::string css;
    if (font.italic)
        css += "italic ";
    if (font.bold)
        css += "bold ";
    const double pixels = font.sizePt > 0 ? std::max(1L, std::lround(font.sizePt * 96.0 / 72.0)) : 12;
    css += std::to_string(int(pixels)) + "px ";
    css += font.name.empty() ? std::string("sans-serif") : "\"" + font.name + "\", serif";
    return css;
}

LayeredCanvas::LayeredCanvas() : id_(newId())
{
    web_surfaceCreate(id_);
}

LayeredCanvas::~LayeredCanvas()
{
    web_surfaceDestroy(id_);
}

void LayeredCanvas::resize(double width, double height, double ratio, Color background)
{
    width = std::max(0.0, width);
    height = std::max(0.0, height);
    if (width == width_ && height == height_ && ratio == ratio_)
        return;
    width_ = width;
    height_ = height;
    ratio_ = ratio;
    web_surfaceResize(id_, width, height, ratio, background);
}

RectF LayeredCanvas::clear(Layer layer, Color background)
{
    web_surfaceClear(id_, layerIndex(layer), background);
    return {0, 0, width_, height_};
}

RectF LayeredCanvas::line(Layer layer, double x1, double y1, double x2, double y2, int width, Color color)
{
    if (!finite(x1, y1, 0) || !finite(x2, y2, 0))
        return {};
    const int penWidth = std::max(1, width);
    web_surfaceLine(id_, layerIndex(layer), x1, y1, x2, y2, penWidth, color);
    const double pad = penWidth / 2.0 + 2;
    const double left = std::min(x1, x2) - pad;
    const double top = std::min(y1, y2) - pad;
    return drawn(layer, {left, top, std::max(x1, x2) + pad - left, std::max(y1, y2) + pad - top});
}

RectF LayeredCanvas::circle(Layer layer, double x, double y, double radius, int width, Color outline, bool filled,
                            Color fill)
{
    if (!finite(x, y, radius))
        return {};
    radius = std::abs(radius);
    const int penWidth = std::max(1, width);
    if (radius > crispRadius)
        web_surfaceCircle(id_, layerIndex(layer), x, y, radius, penWidth, outline, filled, fill);
    else
        web_surfaceDisc(id_, layerIndex(layer), x, y, radius, penWidth, outline, filled, fill);
    const double reach = radius + penWidth / 2.0 + 2;
    return drawn(layer, {x - reach, y - reach, 2 * reach, 2 * reach});
}

RectF LayeredCanvas::text(Layer layer, double x, double y, const std::string& text, const Font& font, Color color)
{
    const std::string css = cssFont(font);
    const double width = web_surfaceText(id_, layerIndex(layer), x, y, text.c_str(), css.c_str(), color);
    return drawn(layer, {x, y, width + 2, web_fontHeight(css.c_str())});
}

double LayeredCanvas::lineHeight(const Font& font) const
{
    return web_fontHeight(cssFont(font).c_str());
}

RectF LayeredCanvas::drawn(Layer layer, const RectF& area)
{
    if (layer == Layer::Persistent && area.width > 0 && area.height > 0)
        web_surfaceErase(id_, area.left, area.top, area.width, area.height);
    return area;
}

} // namespace forms::web
