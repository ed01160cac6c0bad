// The compass needle: deflected by α with tan α = B_coil / B_h for the present current.
#include "window/form1.h"

// Turns the needle to the deflection for the current I.
void Form1::strelka()
{
}
