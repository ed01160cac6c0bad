// The coil's wire loop, along which the charges run.
#include "window/form1.h"

#include "window/constants.h"

// Draws the wire loop from the switch through the coil and back.
void Form1::tok1()
{
    r_e = 3;
    Ne = 48;
    color_provod = bench::wireGrey;
    X1 = Image8.Width * 0.95 + Image8.Left;
    X2 = float(layoutWidth() * 3.0 / 4.0);
    Y1 = std::int16_t((1 + r_e) * 2);
    Y2 = float(layoutWidth() / 2.0);
    DrawWidth = std::int16_t(Y1 + 1);
    Line(float(X1), float(Y1), X2, float(Y1), color_provod);
    Line(X2, float(Y1), X2, Y2, color_provod);
    Line(X2, Y2, float(X1), Y2, color_provod);
    Line(float(X1), Y2, float(X1), float(Y1), color_provod);
    DrawWidth = 1;
}
