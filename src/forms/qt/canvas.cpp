/*
 * Turns the runtime's colours and fonts into Qt's, and keeps a surface's two layers as
 * premultiplied ARGB images sized in device pixels. Drawing calls pick a layer through target and
 * pass it to the raster functions, while inked records, in device tiles, where the persistent
 * layer was drawn on. fillPersistent uses that record: clearing again to the colour last cleared
 * to refills only the touched tiles. paint lays the screen-only layer over the persistent one.
 */
#include "forms/qt/canvas.h"

#include "forms/qt/raster.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace forms::qt {

QColor toQColor(Color color)
{
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

QFont toQFont(const Font& font)
{
    QFont result;
    if (!font.name.empty())
        result.setFamily(QString::fromStdString(font.name));
    // Points become pixels at 96 per 72: 12 pt gives 16 px, and 0.3 pt rounds to 0 and is raised
    // to 1. A size of 0 or less keeps Qt's default size.
    if (font.sizePt > 0)
        result.setPixelSize(std::max(1, int(std::lround(font.sizePt * 96.0 / 72.0))));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

namespace {

QRgb toQRgb(Color color)
{
    return qRgb(redOf(color), greenOf(color), blueOf(color));
}

// The device size rounds up and never falls below one pixel: 100 by 50 at ratio 1.25 gives 125 by
// 63. The old image is drawn at its own logical size with Source composition, so its pixels,
// transparent ones too, replace the fill. It is resampled smoothly when the ratio changed, and the
// fill shows wherever the new size reaches past it.
QImage makeLayer(QSize logical, qreal ratio, const QImage& old, QColor fill)
{
    const QSize device(std::max(1, int(std::ceil(logical.width() * ratio))),
                       std::max(1, int(std::ceil(logical.height() * ratio))));
    QImage image(device, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(fill);
    if (!old.isNull()) {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(QPointF(0, 0), old.deviceIndependentSize()), old);
    }
    return image;
}

} // namespace

void LayeredCanvas::resize(QSize logicalSize, qreal devicePixelRatio, Color background)
{
    // A negative size is clamped to zero. The early return needs persistent_ to exist, so the
    // first call always builds both layers.
    logicalSize = logicalSize.expandedTo(QSize(0, 0));
    if (logicalSize == size_ && devicePixelRatio == ratio_ && !persistent_.isNull())
        return;
    size_ = logicalSize;
    ratio_ = devicePixelRatio;
    persistent_ = makeLayer(size_, ratio_, persistent_, toQColor(background));
    screen_ = makeLayer(size_, ratio_, screen_, Qt::transparent);
    // The old picture, scaled, lies all over the new layer.
    clearedTo_.reset();
    // The grid is sized to the new device image.
    inkedDeviceTiles_.reset(persistent_.size());
}

RectF LayeredCanvas::fillPersistent(Color background)
{
    // When the layer was last cleared to this same colour, only the tiles inked since then are
    // refilled, and their rectangle, possibly empty, is returned.
    if (clearedTo_ == background)
        return clearInked(toQRgb(background));
    persistent_.fill(toQRgb(background));
    clearedTo_ = background;
    inkedDeviceTiles_.reset(persistent_.size());
    return whole();
}

RectF LayeredCanvas::clearScreen()
{
    screen_.fill(Qt::transparent);
    return whole();
}

void LayeredCanvas::erase(const RectF& area)
{
    QPainter painter(&screen_);
    // Clear composition makes the area fully transparent on the screen-only layer, so the
    // persistent layer shows through there.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(QRectF(area.left, area.top, area.width, area.height), Qt::transparent);
}

void LayeredCanvas::segment(Layer layer, double x1, double y1, double x2, double y2, int width, Color color)
{
    raster::segment(target(layer), x1, y1, x2, y2, width, toQRgb(color));
}

void LayeredCanvas::smoothCircle(Layer layer, double x, double y, double radius, int width, Color outline,
                                 bool filled, Color fill)
{
    raster::circle(target(layer), x, y, radius, width, toQRgb(outline), filled, toQRgb(fill));
}

void LayeredCanvas::crispCircle(Layer layer, double x, double y, double radius, Color outline, bool filled,
                                Color fill)
{
    raster::crispCircle(target(layer), x, y, radius, toQRgb(outline), filled, toQRgb(fill));
}

double LayeredCanvas::print(Layer layer, double x, double y, const std::string& text, const Font& font, Color color)
{
    QPainter painter(&target(layer));
    const QFont qfont = toQFont(font);
    painter.setFont(qfont);
    painter.setPen(toQColor(color));
    const QString shown = QString::fromStdString(text);
    const QFontMetricsF metrics(qfont);
    const double advance = metrics.horizontalAdvance(shown);
    // The box is two pixels wider than the advance and one line tall. The returned advance lets
    // the caller place the text that follows.
    painter.drawText(QRectF(x, y, advance + 2, metrics.height()), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                     shown);
    return advance;
}

double LayeredCanvas::lineHeight(const Font& font) const
{
    return QFontMetricsF(toQFont(font)).height();
}

// Cut to the layer before rounding to whole pixels: a shape may reach far beyond any int.
void LayeredCanvas::inked(const RectF& area)
{
    // At ratio 2, a logical rectangle at 10,10 of 5 by 5 marks device pixels 20,20 to 30,30.
    // Clipping to the layer comes first, and toAlignedRect then rounds the edges outward.
    const QRectF device(area.left * ratio_, area.top * ratio_, area.width * ratio_, area.height * ratio_);
    inkedDeviceTiles_.mark((device & QRectF(persistent_.rect())).toAlignedRect());
}

RectF LayeredCanvas::clearInked(QRgb colour)
{
    QRect filled;
    for (const QRect& run : inkedDeviceTiles_.takeRuns()) {
        raster::fillRect(persistent_, run, colour);
        filled |= run;
    }
    if (filled.isEmpty())
        return {};
    // The union of the filled runs is turned back into logical units by dividing by the ratio;
    // when nothing was inked, the result is an empty rectangle.
    return {filled.left() / ratio_, filled.top() / ratio_, filled.width() / ratio_, filled.height() / ratio_};
}

void LayeredCanvas::paint(QPainter& painter, const QRectF& area) const
{
    // area is logical; the source is the same region measured in the images' device pixels.
    const QRectF source(area.topLeft() * ratio_, area.size() * ratio_);
    painter.drawImage(area, persistent_, source);
    painter.drawImage(area, screen_, source);
}

} // namespace forms::qt
