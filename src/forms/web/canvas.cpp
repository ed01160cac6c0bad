/*
 * Each operation is forwarded to the page's surface API, tagged with the id this canvas took at
 * construction. The constructor creates the page surface and the destructor destroys it. Layers
 * are addressed by index, with 0 for persistent and 1 for screen. cssFont turns a runtime Font
 * into the CSS font string that the text calls use.
 */
#include "forms/web/canvas.h"

#include "forms/web/events.h"
#include "forms/web/js_api.h"

#include <algorithm>
#include <cmath>

namespace forms::web {

namespace {

int layerIndex(Layer layer)
{
    return layer == Layer::Persistent ? 0 : 1;
}

} // namespace

std::string cssFont(const Font& font)
{
    std::string css;
    if (font.italic)
        css += "italic ";
    if (font.bold)
        css += "bold ";
    // Points become CSS pixels at 96/72, so 12 pt gives 16 px. The result is at least 1 px, and a
    // size of 0 falls back to 12 px.
    const double pixels = font.sizePt > 0 ? std::max(1L, std::lround(font.sizePt * 96.0 / 72.0)) : 12;
    css += std::to_string(int(pixels)) + "px ";
    // A named face is quoted and falls back to serif; an empty name means sans-serif.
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
    // Negative sizes are first clamped to 0, and an unchanged size and ratio skip the page call.
    if (width == width_ && height == height_ && ratio == ratio_)
        return;
    width_ = width;
    height_ = height;
    ratio_ = ratio;
    web_surfaceResize(id_, width, height, ratio, background);
}

RectF LayeredCanvas::fillPersistent(Color background)
{
    web_surfaceClear(id_, layerIndex(Layer::Persistent), background);
    return {0, 0, width_, height_};
}

RectF LayeredCanvas::clearScreen()
{
    // The screen layer is cleared with colour 0 rather than a background; the whole area is
    // returned as changed.
    web_surfaceClear(id_, layerIndex(Layer::Screen), 0);
    return {0, 0, width_, height_};
}

void LayeredCanvas::erase(const RectF& area)
{
    web_surfaceErase(id_, area.left, area.top, area.width, area.height);
}

void LayeredCanvas::segment(Layer layer, double x1, double y1, double x2, double y2, int width, Color color)
{
    web_surfaceLine(id_, layerIndex(layer), x1, y1, x2, y2, width, color);
}

void LayeredCanvas::smoothCircle(Layer layer, double x, double y, double radius, int width, Color outline,
                                 bool filled, Color fill)
{
    web_surfaceCircle(id_, layerIndex(layer), x, y, radius, width, outline, filled, fill);
}

void LayeredCanvas::crispCircle(Layer layer, double x, double y, double radius, Color outline, bool filled,
                                Color fill)
{
    // The outline width is always 1 here; only smoothCircle honours a caller's width.
    web_surfaceDisc(id_, layerIndex(layer), x, y, radius, 1, outline, filled, fill);
}

double LayeredCanvas::print(Layer layer, double x, double y, const std::string& text, const Font& font, Color color)
{
    return web_surfaceText(id_, layerIndex(layer), x, y, text.c_str(), cssFont(font).c_str(), color);
}

double LayeredCanvas::lineHeight(const Font& font) const
{
    return web_fontHeight(cssFont(font).c_str());
}

} // namespace forms::web
