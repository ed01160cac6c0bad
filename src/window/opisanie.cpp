// What the bench shows, told to assistive technology: a student who cannot see the screen
// hears the source's and the switch's positions and the needle's deflection, and hears them
// change (the ammeter's reading is told as it is printed).
#include "window/form1.h"

#include "forms/controls.h"
#include "window/language.h"
#include "window/texts.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {

// The needle's deflection as a student reads it off the scale, in whole degrees, east of north
// positive: taken from the needle as drawn.
long deflectionDegrees(const forms::LineShape& northHalf)
{
    const double dx = double(northHalf.X2) - northHalf.X1;
    const double dy = double(northHalf.Y1) - northHalf.Y2;
    return std::lround(std::atan2(dx, dy) * 180 / std::numbers::pi);
}

} // namespace

void Form1::opisanie()
{
    Image1.Access = {forms::AccessibleRole::ToggleButton, texts::tr(texts::accessSource),
                     texts::tr(istochnik == 1 ? texts::accessOn : texts::accessOff), istochnik == 1};
    Lblvkl.Access = {forms::AccessibleRole::Button, texts::tr(texts::accessSwitch),
                     kluch == -1 ? texts::tr(texts::accessReversed) : texts::tr(texts::accessForward)};

    const long degrees = deflectionDegrees(Line17);
    const std::string needle = degrees > 0   ? texts::filled(texts::tr(texts::accessNeedleEast), std::to_string(degrees))
                               : degrees < 0 ? texts::filled(texts::tr(texts::accessNeedleWest), std::to_string(-degrees))
                                             : texts::tr(texts::accessNeedleNorth);
    AccessibleCompass.Access = {forms::AccessibleRole::Picture, texts::tr(texts::accessCompass), needle};
}
