// The scene layout: every instrument placed as a fraction of the width the bench is laid out for.
#include "window/form1.h"

#include <algorithm>
#include <cmath>

// The bench is drawn for the client width, but never wider than 16:9 of the client height:
// the scene is about 9/16 of its width tall, so a maximised window on a wide screen still
// shows the whole loop, dial and voltammeter, anchored at the top left.
float Form1::layoutWidth() const
{
    return float(std::min(double(ScaleWidth()), ScaleHeight() * 16.0 / 9.0));
}

// Lays the bench out for the present client size and redraws the scene.
void Form1::ekran()
{
    ScaleMode = 3;
    // With the source off the bench goes into the persistent image even while the charges
    // finish their last cycle on the screen only (after an overload): a window resized then
    // must not keep the dial and the wires of its old size beneath the new ones.
    const bool screenOnly = !AutoRedraw;
    if (istochnik == 0)
        AutoRedraw = true;
    Cls();
    const double W = layoutWidth();

    // DC source.
    Image1.Width = float(W * 0.2);
    Image1.Height = float(std::floor(96.0 / 200.0 * Image1.Width));
    Image1.Left = 10;
    // Indicator lamp.
    Image10.Width = float(Image1.Width * 0.1);
    Image10.Height = Image10.Width;
    Image10.Left = float(Image1.Width * 0.19 + Image1.Left);
    Image10.Top = float(Image1.Height * 0.2 + Image1.Top);
    // EMF slider and its value label.
    HScroll3.Left = float(Image1.Width * 0.3 + Image1.Left);
    HScroll3.Top = float(Image1.Height * 0.75 + Image1.Top);
    HScroll3.Width = float(1.0 / 8.0 * Image1.Width);
    Lbl_Edc.Left = HScroll3.Left;
    Lbl_Edc.Top = float(double(HScroll3.Top) - Lbl_Edc.Height);
    Lbl_Edc.Width = HScroll3.Width;
    // Internal-resistance slider and its value label.
    HScroll4.Left = float(Image1.Width * 0.6 + Image1.Left);
    HScroll4.Top = float(Image1.Height * 0.75 + Image1.Top);
    HScroll4.Width = float(1.0 / 8.0 * Image1.Width);
    Lbl_r.Left = HScroll4.Left;
    Lbl_r.Top = float(double(HScroll4.Top) - Lbl_r.Height);
    Lbl_r.Width = HScroll4.Width;
    // Voltammeter and the digital ammeter on its face.
    Image3.Width = float(W * 0.2);
    Image3.Height = float(std::floor(257.0 / 200.0 * Image3.Width));
    Image3.Left = 10;
    Image3.Top = float(W / 4);
    Picture_A.Left = float(Image3.Width / 2.0 + Image3.Left - Picture_A.Width / 2.0);
    Picture_A.Top = float(Image3.Height * 0.6 + Image3.Top);
    // Rheostat, its slider and its value label.
    Lbl_reo.Top = 0;
    Image2.Width = float(W * 0.2);
    Image2.Height = float(std::floor(76.0 / 200.0 * Image2.Width));
    Image2.Top = Lbl_reo.Height;
    Image2.Left = float(Image1.Width * 1.1);
    HScroll2.Width = float(160.0 / 200.0 * Image2.Width);
    HScroll2.Left = float(25.0 / 200.0 * Image2.Width + Image2.Left);
    HScroll2.Top = Lbl_reo.Height;
    // Reversing switch: both pictures and the click target share one rectangle.
    Image8.Width = float(1.0 / 6.0 * W);
    Image9.Width = Image8.Width;
    Image8.Height = float(130.0 / 200.0 * Image8.Width);
    Image9.Height = Image8.Height;
    Image8.Top = float(W / 4 - Image8.Height / 2.0);
    Image9.Top = Image8.Top;
    Image8.Left = float(double(Image2.Width) + Image2.Left - Image8.Width * 3.0 / 4.0);
    Image9.Left = Image8.Left;
    Lblvkl.Width = Image8.Width;
    Lblvkl.Height = Image8.Height;
    Lblvkl.Left = Image8.Left;
    Lblvkl.Top = Image8.Top;

    Lblvkl.BackStyle = 0;
    if (kluch == 1) {
        Image8.Visible = true;
        Image9.Visible = false;
    } else {
        Image9.Visible = true;
        Image8.Visible = false;
    }

    // Answer labels, to the right of the voltammeter's lower end.
    lbl_a.Left = float(double(Image3.Width) + Image3.Left);
    lbl_a.Top = float(double(Image3.Height) + Image3.Top - 2.0 * lbl_a.Height);
    Lbl_b.Top = float(double(Image3.Height) + Image3.Top - Lbl_b.Height);
    Lbl_b.Left = lbl_a.Left;
    lbl_a.Visible = false;
    Lbl_b.Visible = false;
    placeName();

    // Wire from the source to the voltammeter.
    Line1.X1 = float(Image1.Width * 0.77 + Image1.Left);
    Line1.Y1 = float(Image1.Height * 0.78 + Image1.Top);
    Line1.X2 = float(Image3.Width * 0.08 + Image3.Left);
    Line1.Y2 = float(Image3.Height * 0.08 + Image3.Top);
    // Wire from the source to the rheostat.
    Line2.X1 = float(Image1.Width * 0.84 + Image1.Left);
    Line2.Y1 = float(Image1.Height * 0.78 + Image1.Top);
    Line2.X2 = float(Image2.Width * 0.04 + Image2.Left);
    Line2.Y2 = float(Image2.Height * 0.13 + Image2.Top);
    // Wire from the rheostat to the switch.
    Line3.X1 = float(Image2.Width * 0.14 + Image2.Left);
    Line3.Y1 = float(Image2.Height * 0.78 + Image2.Top);
    Line3.X2 = float(Image8.Width * 0.45 + Image8.Left);
    Line3.Y2 = float(Image8.Height * 0.15 + Image8.Top);
    // Wire from the switch to the voltammeter.
    Line4.X1 = float(Image8.Width * 0.47 + Image8.Left);
    Line4.Y1 = float(Image8.Height * 0.85 + Image8.Top);
    Line4.X2 = float(Image3.Width * 0.88 + Image3.Left);
    Line4.Y2 = float(Image3.Height * 0.08 + Image3.Top);
    // Slowdown value and its spinner.
    Label2.Left = float(W / 2);
    Label2.Top = Label2.Height;
    HScroll1.Width = Label2.Width;
    HScroll1.Height = float(Label2.Height / 2.0);
    HScroll1.Top = float(double(Label2.Height) + Label2.Top);
    HScroll1.Left = Label2.Left;

    if (istochnik == 0)
        kompas();
    tok1();
    AutoRedraw = !screenOnly;
    HScroll2_Change();
}
