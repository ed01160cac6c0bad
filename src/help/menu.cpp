// The menu: course documents, the instruction, the authors window and the About box.
#include "window/form1.h"

// Opens the reference.
void Form1::mnuFileSpravka1_Click()
{
}

// Opens the instruction in the text editor.
void Form1::mnuHelpInstruction_Click()
{
}

// Opens the description of the controls.
void Form1::mnuHelpUprav_Click()
{
}

// Shows the authors window.
void Form1::mnuHelpAvtors_Click()
{
}

// Shows the About box.
void Form1::mnuHelpAbout_Click()
{
}
