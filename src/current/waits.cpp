// Timed waits that keep the window handling events while a routine pauses.
#include "window/form1.h"

#include "forms/runtime.h"

// Pauses the current animation for `seconds`, handling events meanwhile.
void Form1::Wait1(double seconds)
{
    Timer1.Enabled = true;
    Timer1.Interval = forms::cint(seconds * 1000);
    while (Timer1.Interval >= 1 && !forms::ending())
        forms::WaitForEvents();
    Timer1.Enabled = false;
}

// Pauses the answer reveal for `seconds`, handling events meanwhile.
void Form1::Wait2(double seconds)
{
    Timer2.Enabled = true;
    Timer2.Interval = forms::cint(seconds * 1000);
    while (Timer2.Interval >= 1 && !forms::ending())
        forms::WaitForEvents();
    Timer2.Enabled = false;
}

// Ends a Wait1 pause.
void Form1::Timer1_Timer()
{
    Timer1.Interval = 0;
}

// Ends a Wait2 pause.
void Form1::Timer2_Timer()
{
    Timer2.Interval = 0;
}
