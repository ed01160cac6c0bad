// The coil's wire loop, along which the charges run.
#include "window/form1.h"

// Draws the wire loop from the switch through the coil and back.
void Form1::tok1()
{
}
