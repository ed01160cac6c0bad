#include "forms/qt/canvas.h"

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

// Surfaces draw with pixel centres at whole coordinates, as the bench's routines expect:
// a one-pixel line at x = 600 fills exactly the pixel column 600 at any density.
void preparePainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(0.5, 0.5);
}

// Circles up to this radius (pixels) are drawn crisp. Smoothing would only blur so small a
// disc, and such discs are taken away again by drawing the same circle over them in another
// colour, which leaves no trace only when every pixel is either fully painted or untouched.
constexpr double crispRadius = 4;

// A small circle with an outline one pixel wide, written straight into the device pixels: at
// any density it is centred on the middle of the pixel nearest (x, y), and the device pixels
// whose centres lie within half a pixel of the circle take the outline colour, those inside it
// the fill. Row by row these are runs: the outline from the outer edge in to the inner one on
// either side, the fill between. The charges are many and drawn often, and this costs a small
// part of what a painter takes for the same disc.
void crispCircle(QImage& image, double x, double y, double radius, QRgb outline, bool filled, QRgb fill)
{
    const double ratio = image.devicePixelRatio();
    // The centre in device pixels, counted so that a pixel's index is its centre's coordinate.
    const double cx = (std::round(x) + 0.5) * ratio - 0.5;
    const double cy = (std::round(y) + 0.5) * ratio - 0.5;
    const double outer = (radius + 0.5) * ratio;
    const double inner = (radius - 0.5) * ratio;
    const int width = image.width();
    const int height = image.height();
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const int top = std::max(0, int(std::ceil(cy - outer)));
    const int bottom = std::min(height - 1, int(std::floor(cy + outer)));
    for (int py = top; py <= bottom; ++py) {
        const double dy = py - cy;
        const double outerHalf = std::sqrt(std::max(0.0, outer * outer - dy * dy));
        const int outerLeft = int(std::ceil(cx - outerHalf));
        const int outerRight = int(std::floor(cx + outerHalf));
        int innerLeft = outerRight + 1;
        int innerRight = outerRight;
        if (inner >= 0 && inner * inner >= dy * dy) {
            const double innerHalf = std::sqrt(inner * inner - dy * dy);
            innerLeft = int(std::ceil(cx - innerHalf));
            innerRight = int(std::floor(cx + innerHalf));
        }
        auto* const pixels = reinterpret_cast<QRgb*>(bits + py * stride);
        const auto paint = [&](int from, int to, QRgb colour) {
            from = std::max(from, 0);
            to = std::min(to, width - 1);
            if (from <= to)
                std::fill(pixels + from, pixels + to + 1, colour);
        };
        paint(outerLeft, innerLeft - 1, outline);
        if (filled)
            paint(innerLeft, innerRight, fill);
        paint(innerRight + 1, outerRight, outline);
    }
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
}

QRectF LayeredCanvas::clear(Layer layer, Color background)
{
    target(layer).fill(layer == Layer::Persistent ? toQColor(background) : QColor(Qt::transparent));
    if (layer == Layer::Screen)
        screenBlank_ = true;
    return QRectF(QPointF(0, 0), QSizeF(size_));
}

QRectF LayeredCanvas::line(Layer layer, double x1, double y1, double x2, double y2, int width, Color color)
{
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return {};
    QPainter painter(&target(layer));
    preparePainter(painter);
    const int penWidth = std::max(1, width);
    painter.setPen(QPen(toQColor(color), penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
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
    if (radius <= crispRadius && penWidth == 1) {
        crispCircle(image, x, y, radius, qRgb(redOf(outline), greenOf(outline), blueOf(outline)), filled,
                    qRgb(redOf(fill), greenOf(fill), blueOf(fill)));
    } else {
        QPainter painter(&image);
        painter.setPen(QPen(toQColor(outline), penWidth));
        painter.setBrush(filled ? QBrush(toQColor(fill)) : QBrush(Qt::NoBrush));
        preparePainter(painter);
        if (radius > crispRadius) {
            painter.drawEllipse(QPointF(x, y), radius, radius);
        } else {
            // A small circle with a wider outline: crisp, round the pixel nearest the centre.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.drawEllipse(QPointF(std::round(x), std::round(y)), radius, radius);
        }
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

QRectF LayeredCanvas::drawn(Layer layer, const QRectF& area)
{
    if (layer == Layer::Screen)
        screenBlank_ = false;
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
