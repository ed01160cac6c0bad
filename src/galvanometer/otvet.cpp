// The measurement readout: the deflection in degrees and the Earth's horizontal field.
#include "window/form1.h"

#include "forms/format.h"
#include "window/constants.h"
#include "window/language.h"
#include "window/texts.h"

#include <cmath>

// Writes the deflection in degrees and the Earth's field B = B_coil / tan α into the answers.
void Form1::otvet()
{
    alpha_grad = (alpha * 180) / bench::pi;
    const std::string angle = forms::Format(alpha_grad, texts::anglePattern);
    lbl_a.Caption = texts::tr(texts::anglePrefix) + angle + texts::degreeSign;
    lbl_a.Access = {forms::AccessibleRole::Text, texts::tr(texts::accessAngle),
                    texts::filled(texts::tr(texts::accessAngleValue), angle)};
    if (alpha == 0)
        return;
    Bg = float((I * bench::coilFieldPerAmpere) / std::tan(alpha));
    const std::string field = forms::Format(Bg, texts::fieldPattern);
    Lbl_b.Caption = texts::tr(texts::fieldPrefix) + field + texts::tr(texts::microtesla);
    Lbl_b.Access = {forms::AccessibleRole::Text, texts::tr(texts::accessField),
                    texts::filled(texts::tr(texts::accessFieldValue), field)};
}
