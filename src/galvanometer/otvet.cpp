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
    lbl_a.Caption = texts::tr(texts::anglePrefix) + forms::Format(alpha_grad, texts::anglePattern) + texts::degreeSign;
    if (alpha == 0)
        return;
    Bg = float((I * bench::coilFieldPerAmpere) / std::tan(alpha));
    Lbl_b.Caption =
        texts::tr(texts::fieldPrefix) + forms::Format(Bg, texts::fieldPattern) + texts::tr(texts::microtesla);
}
