// The window's states: unlocked while the source is off, locked while it is on; resizing,
// and closing with a question.
#include "window/form1.h"

// Locks or unlocks the window by the source switch and recomputes the circuit.
void Form1::ekran_0()
{
}

// Re-applies the window state and lays the bench out for the new size.
void Form1::Form_Resize()
{
}

// Asks before the program ends; No keeps everything as it was.
void Form1::Form_Unload(std::int16_t&)
{
}
