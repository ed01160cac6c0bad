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
    if (font.sizePt > 0)
        result.setPixelSize(std::max(1, int(std::lround(font.sizePt * 96.0 / 72.0))));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    return result;
}

namespace {

// Circles up to this radius (pixels) are drawn crisp. Smoothing would only blur so small a
// disc, and such discs are taken away again by drawing the same circle over them in another
// colour, which leaves no trace only when every pixel is either fully painted or untouched.
constexpr double crispRadius = 4;

QRgb toQRgb(Color color)
{
    return qRgb(redOf(color), greenOf(color), blueOf(color));
}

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
    logicalSize = logicalSize.expandedTo(QSize(0, 0));
    if (logicalSize == size_ && devicePixelRatio == ratio_ && !persistent_.isNull())
        return;
    size_ = logicalSize;
    ratio_ = devicePixelRatio;
    persistent_ = makeLayer(size_, ratio_, persistent_, toQColor(background));
    screen_ = makeLayer(size_, ratio_, screen_, Qt::transparent);
    // The old picture, scaled, lies all over the new layer.
    clearedTo_.reset();
    inked_.reset(persistent_.size());
}

QRectF LayeredCanvas::clear(Layer layer, Color background)
{
    if (layer == Layer::Persistent) {
        if (clearedTo_ == background)
            return clearInked(toQRgb(background));
        persistent_.fill(toQRgb(background));
        clearedTo_ = background;
        inked_.reset(persistent_.size());
    } else {
        // A blank screen-only layer has nothing to take away, and nothing on the screen changes.
        if (screenBlank_)
            return {};
        screen_.fill(Qt::transparent);
        screenBlank_ = true;
    }
    return QRectF(QPointF(0, 0), QSizeF(size_));
}

QRectF LayeredCanvas::line(Layer layer, double x1, double y1, double x2, double y2, int width, Color color)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return {};
    const int penWidth = std::max(1, width);
    raster::segment(target(layer), x1, y1, x2, y2, penWidth, toQRgb(color));
    const double pad = penWidth / 2.0 + 2;
    return drawn(layer, QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)))
                            .adjusted(-pad, -pad, pad, pad));
}

QRectF LayeredCanvas::circle(Layer layer, double x, double y, double radius, int width, Color outline,
                             bool filled, Color fill)
{
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(radius))
        return {};
    radius = std::abs(radius);
    const int penWidth = std::max(1, width);
    QImage& image = target(layer);
    if (radius > crispRadius) {
        raster::circle(image, x, y, radius, penWidth, toQRgb(outline), filled, toQRgb(fill));
    } else if (penWidth == 1) {
        raster::crispCircle(image, x, y, radius, toQRgb(outline), filled, toQRgb(fill));
    } else {
        // A small circle with a wider outline: crisp, round the middle of the pixel nearest
        // the centre (pixel centres at whole coordinates).
        QPainter painter(&image);
        painter.setPen(QPen(toQColor(outline), penWidth));
        painter.setBrush(filled ? QBrush(toQColor(fill)) : QBrush(Qt::NoBrush));
        painter.translate(0.5, 0.5);
        painter.drawEllipse(QPointF(std::round(x), std::round(y)), radius, radius);
    }
    const double reach = radius + penWidth / 2.0 + 2;
    return drawn(layer, QRectF(x - reach, y - reach, 2 * reach, 2 * reach));
}

QRectF LayeredCanvas::text(Layer layer, double x, double y, const std::string& text, const Font& font, Color color)
{
    QPainter painter(&target(layer));
    const QFont qfont = toQFont(font);
    painter.setFont(qfont);
    painter.setPen(toQColor(color));
    const QString shown = QString::fromStdString(text);
    const QFontMetricsF metrics(qfont);
    const QRectF box(x, y, metrics.horizontalAdvance(shown) + 2, metrics.height());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, shown);
    return drawn(layer, box);
}

QRectF LayeredCanvas::clearInked(QRgb colour)
{
    QRect filled;
    for (const QRect& run : inked_.takeRuns()) {
        raster::fillRect(persistent_, run, colour);
        filled |= run;
    }
    if (filled.isEmpty())
        return {};
    return QRectF(QPointF(filled.topLeft()) / ratio_, QSizeF(filled.size()) / ratio_);
}

QRectF LayeredCanvas::drawn(Layer layer, const QRectF& area)
{
    if (layer == Layer::Screen)
        screenBlank_ = false;
    if (layer == Layer::Persistent && !area.isEmpty()) {
        // Cut to the layer before rounding to whole pixels: a shape may reach far beyond any int.
        inked_.mark((QRectF(area.topLeft() * ratio_, area.size() * ratio_) & QRectF(persistent_.rect())).toAlignedRect());
    }
    if (layer == Layer::Persistent && !screenBlank_ && !area.isEmpty()) {
        QPainter painter(&screen_);
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(area, Qt::transparent);
    }
    return area;
}

void LayeredCanvas::paint(QPainter& painter, const QRectF& area) const
{
    const QRectF source(area.topLeft() * ratio_, area.size() * ratio_);
    painter.drawImage(area, persistent_, source);
    painter.drawImage(area, screen_, source);
}

} // namespace forms::qt
