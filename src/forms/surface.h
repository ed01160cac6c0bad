// The drawing surface of a window or picture box: pen, fill and text state, the persistent
// layer (drawn while AutoRedraw is on) and the screen-only layer (drawn while it is off).
#pragma once

#include "forms/layers.h"
#include "forms/types.h"

#include <cstdint>
#include <string>

namespace forms {

class CanvasPeer;

class Surface {
public:
    virtual ~Surface() = default;

    std::int16_t ScaleMode = 3; // 3: pixels; 1: twips
    std::int16_t DrawWidth = 1;
    std::int16_t FillStyle = 1; // 0 solid, 1 transparent
    Color FillColor = 0;
    Color ForeColor = 0;
    Color BackColor = rgb(255, 255, 255);
    bool AutoRedraw = true;
    float CurrentX = 0;
    float CurrentY = 0;
    Font SurfaceFont;

    // Clears to BackColor and puts the print position at the top-left corner. With
    // AutoRedraw off only what was drawn since it went off is removed.
    void Cls();
    // A segment DrawWidth wide in `color` (else ForeColor); the print position ends at (x2, y2).
    void Line(float x1, float y1, float x2, float y2);
    void Line(float x1, float y1, float x2, float y2, Color color);
    // A full circle outlined like Line; with FillStyle 0 its inside is FillColor.
    void Circle(float x, float y, double radius);
    void Circle(float x, float y, double radius, Color color);
    // Text at the print position in the surface's font and ForeColor; the print position
    // moves to the start of the next line.
    void Print(const std::string& text);

    float ScaleWidth() const;
    float ScaleHeight() const;

protected:
    virtual CanvasPeer* canvas() const = 0;
    // Client size in logical pixels.
    virtual double clientWidthPx() const = 0;
    virtual double clientHeightPx() const = 0;
    double unitsPerPixel() const { return ScaleMode == 1 ? 15.0 : 1.0; }
    Layer targetLayer() const { return AutoRedraw ? Layer::Persistent : Layer::Screen; }
};

} // namespace forms
