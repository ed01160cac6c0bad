// The compass dial of the tangent galvanometer: the scale ring, three passes of ticks and the
// five mark labels, sized from the window's width.
#include "window/form1.h"

// Draws the dial for the present window width.
void Form1::kompas()
{
}

// Draws one pass of ticks round the full circle; in the coarse pass it places the marks.
void Form1::razmetka()
{
}
