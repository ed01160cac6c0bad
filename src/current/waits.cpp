// Timed waits that keep the window handling events while a routine pauses.
#include "window/form1.h"

#include "forms/runtime.h"

namespace {

// Runs `timer` for `seconds` and handles events until its tick handler sets the interval to 0
// (or the program is ending); a pause that rounds to no milliseconds returns at once.
void pause(forms::Timer& timer, double seconds)
{
    timer.Enabled = true;
    timer.Interval = forms::cint(seconds * 1000);
    while (timer.Interval >= 1 && !forms::ending())
        forms::WaitForEvents();
    timer.Enabled = false;
}

} // namespace

// Pauses the current animation for `seconds`, handling events meanwhile.
void Form1::Wait1(double seconds)
{
    pause(Timer1, seconds);
}

// Pauses the answer reveal for `seconds`, handling events meanwhile.
void Form1::Wait2(double seconds)
{
    pause(Timer2, seconds);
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
