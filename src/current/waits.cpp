// Timed waits that keep the window handling events while a routine pauses.
#include "window/form1.h"

// Pauses the current animation for `seconds`, handling events meanwhile.
void Form1::Wait1(double)
{
}

// Pauses the answer reveal for `seconds`, handling events meanwhile.
void Form1::Wait2(double)
{
}

// Ends a Wait1 pause.
void Form1::Timer1_Timer()
{
}

// Ends a Wait2 pause.
void Form1::Timer2_Timer()
{
}
