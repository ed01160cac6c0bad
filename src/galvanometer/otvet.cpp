// The measurement readout: the deflection in degrees and the Earth's horizontal field.
#include "window/form1.h"

// Writes the angle and the field component into the answer labels.
void Form1::otvet()
{
}
