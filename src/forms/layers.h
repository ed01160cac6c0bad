// The two drawing layers of a surface, the persistent one and the transparent screen-only one
// above it, and the rules every front end draws them by. A front end's canvas derives from
// Layers and provides the primitives; what is drawn where, what a drawing touches and what it
// takes away is decided here.
#pragma once

#include "forms/types.h"

#include <string>

namespace forms {

enum class Layer { Persistent, Screen };

// Coordinates are logical pixels; integer coordinates are pixel centres.
class Layers {
public:
    virtual ~Layers() = default;

    // Each returns the logical rectangle whose picture changed, empty if none did.
    // Persistent: filled with `background`; Screen: made fully transparent.
    RectF clear(Layer layer, Color background);
    // A segment with round ends, at least one pixel wide.
    RectF line(Layer layer, double x1, double y1, double x2, double y2, int width, Color color);
    // A circle outlined like a line, filled inside if asked.
    RectF circle(Layer layer, double x, double y, double radius, int width, Color outline, bool filled, Color fill);
    // Text with its top-left corner at (x, y).
    RectF text(Layer layer, double x, double y, const std::string& text, const Font& font, Color color);
    // The height of a line of text in `font`.
    virtual double lineHeight(const Font& font) const = 0;

    // Circles up to this radius (pixels) drawn with a one-pixel outline are crisp, in whole
    // pixels. Smoothing would only blur so small a disc, and such discs are taken away again
    // by drawing the same circle over them in another colour, which leaves no trace only when
    // every pixel is either fully painted or untouched.
    static constexpr double crispRadius = 4;

protected:
    // The primitives. Each is given finite coordinates, a non-negative radius and a width of
    // at least 1, and draws exactly that, cut to the layer.
    // Fills the whole persistent layer; returns the area that changed (a front end may know
    // that parts of the layer held that colour already).
    virtual RectF fillPersistent(Color background) = 0;
    // Makes the whole screen-only layer transparent; returns the layer's area.
    virtual RectF clearScreen() = 0;
    // Makes the screen-only layer transparent over `area`.
    virtual void erase(const RectF& area) = 0;
    virtual void segment(Layer layer, double x1, double y1, double x2, double y2, int width, Color color) = 0;
    // Smoothed at the edges.
    virtual void smoothCircle(Layer layer, double x, double y, double radius, int width, Color outline, bool filled,
                              Color fill) = 0;
    // A one-pixel outline in whole pixels round the pixel nearest (x, y); every pixel fully
    // painted or untouched.
    virtual void crispCircle(Layer layer, double x, double y, double radius, Color outline, bool filled,
                             Color fill) = 0;
    // Draws the text and returns its advance.
    virtual double print(Layer layer, double x, double y, const std::string& text, const Font& font,
                         Color color) = 0;
    // The persistent layer changed over `area`: a front end that keeps account of what the
    // layer holds notes it.
    virtual void inked(const RectF& area);

private:
    // What is drawn into the persistent layer shows on the screen: the window repaints the
    // touched area from that layer, so whatever the screen-only layer held there is gone.
    RectF drawn(Layer layer, const RectF& area);
    // Whether the screen-only layer holds nothing since it was last cleared, so that drawing
    // into the persistent layer has nothing of it to take away, and clearing it changes nothing.
    bool screenBlank_ = true;
};

} // namespace forms
