// The teacher's aid: the correct angle and field shown for two seconds.
#include "window/form1.h"

namespace {
constexpr double revealSeconds = 2;
}

// Shows the answers for two seconds after the last click.
void Form1::Image3_Click()
{
    lbl_a.Visible = true;
    Lbl_b.Visible = true;
    // A click while a reveal is waiting starts its two seconds again and returns: however
    // fast the clicks come, only one reveal waits at a time.
    if (revealWaiting_) {
        Timer2.Interval = forms::cint(revealSeconds * 1000);
        return;
    }
    revealWaiting_ = true;
    Wait2(revealSeconds);
    revealWaiting_ = false;
    lbl_a.Visible = false;
    Lbl_b.Visible = false;
}
