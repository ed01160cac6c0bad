/*
 * Methods take coordinates in the scale units that ScaleMode selects, convert them to logical
 * pixels by dividing by unitsPerPixel, and hand them to the canvas peer on the layer that
 * AutoRedraw chooses. Afterwards they move CurrentX and CurrentY. When canvas() yields null, Line
 * and Circle still move the print position but draw nothing.
 */
#include "forms/surface.h"

#include "forms/backend.h"

namespace forms {

void Surface::Cls()
{
    if (CanvasPeer* target = canvas()) {
        target->clear(Layer::Screen, BackColor);
        // The screen layer is always cleared; the persistent layer is cleared only while
        // AutoRedraw is on.
        if (AutoRedraw)
            target->clear(Layer::Persistent, BackColor);
    }
    CurrentX = 0;
    CurrentY = 0;
}

void Surface::Line(float x1, float y1, float x2, float y2)
{
    Line(x1, y1, x2, y2, ForeColor);
}

void Surface::Line(float x1, float y1, float x2, float y2, Color color)
{
    // With ScaleMode 1, unitsPerPixel is 15 and k is 1/15, so x = 150 twips reaches the canvas as
    // 10 pixels.
    const double k = 1.0 / unitsPerPixel();
    if (CanvasPeer* target = canvas())
        target->line(targetLayer(), x1 * k, y1 * k, x2 * k, y2 * k, DrawWidth, color);
    CurrentX = x2;
    CurrentY = y2;
}

void Surface::Circle(float x, float y, double radius)
{
    Circle(x, y, radius, ForeColor);
}

void Surface::Circle(float x, float y, double radius, Color color)
{
    const double k = 1.0 / unitsPerPixel();
    if (CanvasPeer* target = canvas())
        target->circle(targetLayer(), x * k, y * k, radius * k, DrawWidth, color, FillStyle == 0, FillColor);
    CurrentX = x;
    CurrentY = y;
}

void Surface::Print(const std::string& text)
{
    const double k = 1.0 / unitsPerPixel();
    CanvasPeer* target = canvas();
    // Unlike Line and Circle, Print leaves the print position unchanged when there is no canvas.
    if (!target)
        return;
    target->text(targetLayer(), CurrentX * k, CurrentY * k, text, SurfaceFont, ForeColor);
    CurrentX = 0;
    // The peer measures line height in pixels, so it is scaled back into units: a 16-pixel line
    // advances CurrentY by 240 in twips.
    CurrentY = float(CurrentY + target->lineHeight(SurfaceFont) * unitsPerPixel());
}

float Surface::ScaleWidth() const
{
    return float(clientWidthPx() * unitsPerPixel());
}

float Surface::ScaleHeight() const
{
    return float(clientHeightPx() * unitsPerPixel());
}

} // namespace forms
