// The two drawing layers of a surface as images at the screen's pixel density: the
// persistent one and the transparent screen-only one above it, drawn by the rasteriser.
#pragma once

#include "forms/layers.h"
#include "forms/qt/tiles.h"
#include "forms/types.h"

#include <QImage>
#include <QRectF>

#include <optional>

namespace forms::qt {

QColor toQColor(Color color);
QFont toQFont(const Font& font);

class LayeredCanvas : public Layers {
public:
    // Gives both layers a new logical size and density, keeping what they hold; new area
    // of the persistent layer is `background`.
    void resize(QSize logicalSize, qreal devicePixelRatio, Color background);
    QSize logicalSize() const { return size_; }
    const QImage& image(Layer layer) const { return layer == Layer::Persistent ? persistent_ : screen_; }

    double lineHeight(const Font& font) const override;

    // Paints the persistent layer, then the screen-only one, over `area`.
    void paint(QPainter& painter, const QRectF& area) const;

protected:
    RectF fillPersistent(Color background) override;
    RectF clearScreen() override;
    void erase(const RectF& area) override;
    void segment(Layer layer, double x1, double y1, double x2, double y2, int width, Color color) override;
    void smoothCircle(Layer layer, double x, double y, double radius, int width, Color outline, bool filled,
                      Color fill) override;
    void crispCircle(Layer layer, double x, double y, double radius, Color outline, bool filled,
                     Color fill) override;
    double print(Layer layer, double x, double y, const std::string& text, const Font& font, Color color) override;
    void inked(const RectF& area) override;

private:
    // Fills the persistent layer's inked tiles with `colour`; returns the logical rectangle
    // round them.
    RectF clearInked(QRgb colour);
    RectF whole() const { return {0, 0, double(size_.width()), double(size_.height())}; }
    QImage& target(Layer layer) { return layer == Layer::Persistent ? persistent_ : screen_; }
    QSize size_;
    qreal ratio_ = 1;
    QImage persistent_;
    QImage screen_;
    // The tiles of the persistent layer (32 device pixels) drawn on since it was last cleared
    // to `clearedTo_` (none after a resize): the rest of it still holds that colour, so the
    // next clear to the same colour need only fill these. A layout redraws a few instruments
    // on a large window.
    TileGrid inkedDeviceTiles_{32};
    std::optional<Color> clearedTo_;
};

} // namespace forms::qt
