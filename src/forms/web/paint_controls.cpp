/*
 * Paints a form's lightweight controls onto a view by calling the page's view functions.
 * paintControl picks the painter by the control's type, scaling form units by k into logical
 * pixels.
 */
#include "forms/web/paint_controls.h"

#include "forms/controls.h"
#include "forms/web/canvas.h"
#include "forms/web/js_api.h"

#include <algorithm>

namespace forms::web {

namespace {

// Background codes of web_viewLabel besides a colour.
constexpr int noBackground = -1;
constexpr int buttonFace = -2;

void paintLabel(int viewId, const Label& label, const RectF& box)
{
    // A BackStyle other than 1 leaves the label without a background.
    int background = noBackground;
    if (label.BackStyle == 1)
        background = label.UseButtonFace ? buttonFace : Color(label.BackColor);
    const std::string font = cssFont(label.LabelFont);
    web_viewLabel(viewId, box.left, box.top, box.width, box.height, background, label.BorderStyle == 1,
                  label.displayText().c_str(), font.c_str(), label.ForeColor, label.Alignment);
}

void paintLine(int viewId, const LineShape& line, double k)
{
    // The width is not scaled and never drops below 1: a BorderWidth of 0 draws 1 pixel.
    web_viewLine(viewId, line.X1 * k, line.Y1 * k, line.X2 * k, line.Y2 * k, std::max<int>(1, line.BorderWidth),
                 line.BorderColor);
}

} // namespace

void paintControl(int viewId, const Control& control, double k)
{
    // Lines are painted from their end points and skip the box test below.
    if (auto* line = dynamic_cast<const LineShape*>(&control)) {
        paintLine(viewId, *line, k);
        return;
    }
    const RectF b = control.bounds();
    const RectF box{b.left * k, b.top * k, b.width * k, b.height * k};
    // With k = 2, bounds (10, 5, 30, 0) give a zero height, so nothing is painted.
    if (box.width <= 0 || box.height <= 0)
        return;
    if (auto* label = dynamic_cast<const Label*>(&control))
        paintLabel(viewId, *label, box);
    else if (auto* image = dynamic_cast<const Image*>(&control))
        web_viewPicture(viewId, image->Picture.get().c_str(), box.left, box.top, box.width, box.height,
                        image->Stretch);
}

} // namespace forms::web
