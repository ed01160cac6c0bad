// The teacher's aid: the correct angle and field shown for two seconds.
#include "window/form1.h"

// Shows the answers for two seconds.
void Form1::Image3_Click()
{
    lbl_a.Visible = true;
    Lbl_b.Visible = true;
    Wait2(2);
    lbl_a.Visible = false;
    Lbl_b.Visible = false;
}
