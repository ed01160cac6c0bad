// The two drawing layers of a surface as images at the screen's pixel density: the
// persistent one and the transparent screen-only one above it.
#pragma once

#include "forms/qt/tiles.h"
#include "forms/surface.h"
#include "forms/types.h"

#include <QImage>
#include <QRectF>

#include <optional>

namespace forms::qt {

QColor toQColor(Color color);
QFont toQFont(const Font& font);

class LayeredCanvas {
public:
    // Gives both layers a new logical size and density, keeping what they hold; new area
    // of the persistent layer is `background`.
    void resize(QSize logicalSize, qreal devicePixelRatio, Color background);
    QSize logicalSize() const { return size_; }
    const QImage& image(Layer layer) const { return layer == Layer::Persistent ? persistent_ : screen_; }

    // Each returns the logical rectangle it touched.
    QRectF clear(Layer layer, Color background);
    QRectF line(Layer layer, double x1, double y1, double x2, double y2, int width, Color color);
    QRectF circle(Layer layer, double x, double y, double radius, int width, Color outline, bool filled, Color fill);
    QRectF text(Layer layer, double x, double y, const std::string& text, const Font& font, Color color);

    // Paints the persistent layer, then the screen-only one, over `area`.
    void paint(QPainter& painter, const QRectF& area) const;

private:
    // What is drawn into the persistent layer shows on the screen: the window repaints the
    // touched area from that layer, so whatever the screen-only layer held there is gone.
    QRectF drawn(Layer layer, const QRectF& area);
    // Fills the persistent layer's inked tiles with `colour`; returns the logical rectangle
    // round them.
    QRectF clearInked(QRgb colour);
    QImage& target(Layer layer) { return layer == Layer::Persistent ? persistent_ : screen_; }
    QSize size_;
    qreal ratio_ = 1;
    QImage persistent_;
    QImage screen_;
    // Whether the screen-only layer holds nothing since it was last cleared, so that drawing
    // into the persistent layer has nothing of it to take away.
    bool screenBlank_ = true;
    // The tiles of the persistent layer (32 device pixels) drawn on since it was last cleared
    // to `clearedTo_` (none after a resize): the rest of it still holds that colour, so the
    // next clear to the same colour need only fill these. A layout redraws a few instruments
    // on a large window.
    TileGrid inked_{32};
    std::optional<Color> clearedTo_;
};

} // namespace forms::qt
