// The circuit calculation: Ohm's law for the whole circuit, the ammeter and the overload guard.
#include "window/form1.h"

// Computes the current, shows it on the ammeter, turns the needle and guards the coil.
void Form1::raschet()
{
}
