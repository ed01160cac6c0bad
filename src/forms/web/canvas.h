// The two drawing layers of a surface, kept by the page as canvases at the screen's pixel
// density: the persistent one and the transparent screen-only one above it.
#pragma once

#include "forms/layers.h"
#include "forms/types.h"

#include <string>

namespace forms::web {

// The CSS font for a font of the forms runtime: Times New Roman is served by the bundled
// Liberation Serif; the window's default font is the browser's own sans-serif.
std::string cssFont(const Font& font);

class LayeredCanvas : public Layers {
public:
    LayeredCanvas();
    ~LayeredCanvas() override;
    LayeredCanvas(const LayeredCanvas&) = delete;
    LayeredCanvas& operator=(const LayeredCanvas&) = delete;

    int id() const { return id_; }
    double width() const { return width_; }
    double height() const { return height_; }
    double ratio() const { return ratio_; }

    // Gives both layers a new logical size and density, keeping what they hold; new area of
    // the persistent layer is `background`.
    void resize(double width, double height, double ratio, Color background);

    double lineHeight(const Font& font) const override;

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

private:
    int id_;
    double width_ = 0;
    double height_ = 0;
    double ratio_ = 0;
};

} // namespace forms::web
