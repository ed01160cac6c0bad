// The compass dial of the tangent galvanometer: the scale ring, three passes of ticks and the
// five mark labels, sized from the width the bench is laid out for.
#include "window/form1.h"

#include "window/constants.h"

#include <cmath>

// Draws the compass dial for the bench's width: the white scale ring, its ticks and the marks.
void Form1::kompas()
{
    const float W = layoutWidth();
    x_centr = W * 3 / 4;
    y_centr = W / 4;
    radius1 = W * 0.23;
    radius2 = W * 0.21;
    AccessibleCompass.Left = float(x_centr - radius1);
    AccessibleCompass.Top = float(y_centr - radius1);
    AccessibleCompass.Width = float(2 * radius1);
    AccessibleCompass.Height = float(2 * radius1);

    FillStyle = 0;
    FillColor = bench::white;
    Circle(x_centr, y_centr, radius1);
    FillColor = bench::benchGrey;
    Circle(x_centr, y_centr, radius2);
    FillStyle = 1;

    alpha_max = bench::fullTurn;
    DrawWidth = 1;
    shag_alpha = alpha_max / 180;
    razmetka();
    DrawWidth = 3;
    shag_alpha = alpha_max / 36;
    razmetka();
    DrawWidth = 5;
    shag_alpha = alpha_max / 8;
    bukvi = 1;
    razmetka();
    bukvi = 0;
    DrawWidth = 1;
}

// Draws one pass of ticks round the scale; in the coarse pass it sets the marks inside their ticks.
void Form1::razmetka()
{
    const double last = alpha_max;
    const double step = shag_alpha;
    for (alpha = 0; alpha <= last; alpha += step) {
        dx1 = radius1 * std::sin(alpha);
        dy1 = radius1 * std::cos(alpha);
        dx2 = radius2 * std::sin(alpha);
        dy2 = float(radius2 * std::cos(alpha));
        Line(float(x_centr + dx1), float(y_centr + dy1), float(x_centr + dx2), float(y_centr + dy2));
        if (bukvi == 1) {
            if (alpha == 0) {
                Lbl_S.Left = float(CurrentX - Lbl_S.Width / 2.0);
                Lbl_S.Top = float(CurrentY - Lbl_S.Height);
            }
            if (alpha == bench::pi) {
                Lbl_N.Left = float(CurrentX - Lbl_N.Width / 2.0);
                Lbl_N.Top = CurrentY;
            }
            if (alpha == bench::pi / 2) {
                Lbl_E.Left = float(CurrentX - Lbl_E.Width);
                Lbl_E.Top = float(CurrentY - Lbl_E.Height / 2.0);
            }
            if (alpha == bench::pi * 3 / 2) {
                Lbl_W.Left = CurrentX;
                Lbl_W.Top = float(CurrentY - Lbl_W.Height / 2.0);
            }
            if (alpha == bench::pi * 3 / 4) {
                Lbl_45.Left = float(CurrentX - Lbl_45.Width);
                Lbl_45.Top = CurrentY;
            }
        }
    }
}
