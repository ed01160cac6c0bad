// The circuit calculation: Ohm's law for the whole circuit, the ammeter and the overload guard.
#include "window/form1.h"

#include "forms/format.h"
#include "forms/runtime.h"
#include "window/language.h"
#include "window/texts.h"

#include <cmath>
#include <string>

// Computes the current, shows it on the ammeter, turns the needle and guards the coil.
void Form1::raschet()
{
    const float resistance = Reo + r;
    // With the rheostat and the internal resistance both at zero the source is short-circuited:
    // there is no finite current to show, so the ammeter stays blank, the needle and the answers
    // keep their places, and the guard switches the source off as for any excessive current.
    const bool shortCircuit = istochnik == 1 && resistance == 0.0F;
    if (istochnik == 1) {
        if (!shortCircuit) {
            I = Edc / resistance;
            if (kluch == -1)
                I = -I;
        }
    } else {
        I = 0;
    }
    Picture_A.Cls();
    std::string reading;
    if (!shortCircuit) {
        const std::string shown = forms::Format(std::fabs(I), texts::ammeterPattern);
        Picture_A.Print(shown);
        // Read out as shown, with the unit.
        reading = texts::withUnit(shown.substr(shown.find_first_not_of(' ')), texts::unitAmpere);
        strelka();
    }
    Picture_A.Access = {forms::AccessibleRole::Meter, texts::tr(texts::accessAmmeter), reading};
    if (shortCircuit || std::fabs(I) > Imax) {
        forms::MsgBox(texts::tr(texts::overloadMessage), forms::vbOKOnly, texts::tr(texts::overloadTitle));
        istochnik = 0;
        // The source's new state is told before what follows from it.
        opisanie();
        ekran();
        ekran_0();
    }
    opisanie();
}
