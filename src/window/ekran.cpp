// The scene layout: every instrument placed as a fraction of the window's width.
#include "window/form1.h"

// Lays the bench out for the present client width and redraws the scene.
void Form1::ekran()
{
}
