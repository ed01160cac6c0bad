// The authors window as designed: measured in twips, its picture unstretched.
#include "window/form2.h"

#include "window/language.h"
#include "window/texts.h"

Form2::Form2() : forms::Form(222, 297)
{
    Caption = texts::tr(texts::authorsCaption);
    BorderStyle = 2;
    ScaleMode = 1;
    BackColor = forms::rgb(240, 240, 240);
    // The whole client area shows the back colour, as the platform paints a window's face.
    Cls();
    AutoRedraw = false;
    Icon = "images/icon.svg";
    EscapeCloses = true;

    Image1.Left = 480;
    Image1.Top = 120;
    Image1.Width = 2250;
    Image1.Height = 2700;
    Image1.Picture = "images/authors.svg";
    Image1.Stretch = false;

    Label1.Left = 120;
    Label1.Top = 3000;
    Label1.Width = 3135;
    Label1.Height = 1215;
    Label1.Caption = "Label1";
    Label1.LabelFont = forms::Font{"", 8}; // the window's default font: the desktop's own at 8 pt
    Label1.UseButtonFace = true;
    // The label is the window's one stop for the keyboard: it takes the focus as the window
    // opens, and a screen reader reads its text then.
    Label1.Access = {forms::AccessibleRole::Text};
    Label1.TabStop = true;
}
