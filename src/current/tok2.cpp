// The source switch and the charges running round the coil's loop while the source is on.
#include "window/form1.h"

// Switches the source on or off and runs the charges while it is on.
void Form1::Image1_Click()
{
}

// Runs the charges round the loop until the source is found off.
void Form1::tok2()
{
}
