// The bench's physical constants and colours, with their units.
#pragma once

#include "forms/types.h"

namespace bench {

// Field of the coil at its centre per ampere of current, microtesla per ampere (µ0·N / 2R).
constexpr double coilFieldPerAmpere = 35.068941;
// Tangent of the needle's deflection per ampere: coil field per ampere / Earth's horizontal
// field, 1 per ampere. 35.068941 / 1.7190657 = 20.4 µT is the horizontal field modelled.
constexpr double tangentPerAmpere = 1.7190657;
// Horizontal component of the Earth's field that the bench models, microtesla.
constexpr double earthHorizontalField = 20.4;
// Current limit of the tangent galvanometer, ampere.
constexpr float currentLimit = 1.0F;
// π and the full turn as the dial and the readout use them, radians.
constexpr double pi = 3.14159265;
constexpr double fullTurn = 6.2831853;

// Colours of the bench.
constexpr forms::Color benchGrey = forms::rgb(224, 224, 224);    // window and inner dial disc
constexpr forms::Color black = forms::rgb(0, 0, 0);
constexpr forms::Color white = forms::rgb(255, 255, 255);
constexpr forms::Color ammeterGreen = forms::rgb(0, 255, 0);     // digits of the ammeter
constexpr forms::Color wireGrey = forms::rgb(128, 128, 128);     // the coil's wire loop
constexpr forms::Color chargeYellow = forms::rgb(235, 253, 74);  // moving charges
constexpr forms::Color answerCyan = forms::rgb(192, 255, 255);   // answer labels
constexpr forms::Color olive = forms::rgb(128, 128, 0);          // source value labels
constexpr forms::Color needleBlue = forms::rgb(0, 0, 255);       // north half, north mark
constexpr forms::Color needleRed = forms::rgb(255, 0, 0);        // south half, south mark

} // namespace bench
