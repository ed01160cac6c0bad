// Start-up of the bench: the window centred on the screen and the experiment's start values.
#include "window/form1.h"

#include "forms/runtime.h"
#include "window/constants.h"

// Centres the window and gives the experiment its start values: source off, switch forward,
// 8 V, 10 Ω, rheostat at 75 Ω, slowdown 5.
void Form1::Form_Load()
{
    Move((forms::ScreenWidth() - Width) / 2, (forms::ScreenHeight() - Height) / 2);
    istochnik = 0;
    kluch = 1;
    Imax = bench::currentLimit;
    Edc = 8;
    HScroll3.Value = Edc;
    r = 10;
    HScroll4.Value = forms::cint16(r);
    Reo_max = 100;
    Reo = float(3.0 * Reo_max / 4);
    HScroll2.Value = forms::cint16(Reo);
    Picture_A.BackColor = bench::black;
    Picture_A.ForeColor = bench::ammeterGreen;
    zamedlenie = 5;
    Label1.Visible = false;
    ekran();
}
