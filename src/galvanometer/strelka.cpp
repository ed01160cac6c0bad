// The compass needle: deflected by α with tan α = B_coil / B_h for the present current.
#include "window/form1.h"

#include <cmath>

// Turns the needle to the deflection for the current I, once the answers are written.
void Form1::strelka()
{
    k_alpha = tangentPerAmpere();
    dlina_S = radius2;
    Line17.X1 = x_centr;
    Line17.Y1 = y_centr;
    Line18.X1 = x_centr;
    Line18.Y1 = y_centr;
    alpha = std::atan(I * k_alpha);
    otvet();
    dx = std::sin(alpha) * dlina_S;
    dy = float(std::cos(alpha) * dlina_S);
    Line17.X2 = float(Line17.X1 + dx);
    Line17.Y2 = float(Line17.Y1 - dy);
    Line18.X2 = float(Line17.X1 - dx);
    Line18.Y2 = float(Line17.Y1 + dy);
}
