// The controls that set the experiment: the rheostat, EMF, internal-resistance and slowdown
// sliders, and the reversing switch.
#include "window/form1.h"

#include "forms/format.h"

// Rheostat slider: stores the resistance, shows it over the thumb and recomputes the circuit.
void Form1::HScroll2_Change()
{
    Reo = float(HScroll2.Value);
    Lbl_reo.Caption = forms::Str(Reo);
    Lbl_reo.Left = float(HScroll2.Left + HScroll2.Width * (double(HScroll2.Value) / double(HScroll2.Max))
                         - Lbl_reo.Width / 2.0);
    raschet();
}

// EMF slider: stores the EMF; it takes effect at the next calculation.
void Form1::HScroll3_Change()
{
    Edc = HScroll3.Value;
    Lbl_Edc.Caption = forms::Str(int(Edc));
}

// Internal-resistance slider: stores the resistance; it takes effect at the next calculation.
void Form1::HScroll4_Change()
{
    r = float(HScroll4.Value);
    Lbl_r.Caption = forms::Str(r);
}

// Slowdown slider: the charges' pace from the next pause on.
void Form1::HScroll1_Change()
{
    zamedlenie = HScroll1.Value;
    Label2.Caption = forms::Str(int(zamedlenie));
}

// Reversing switch: flips the current's direction and lays the bench out again.
void Form1::Lblvkl_Click()
{
    kluch = kluch == 1 ? -1 : 1;
    ekran();
}
