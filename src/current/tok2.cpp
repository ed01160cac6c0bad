// The source switch and the charges running round the coil's loop while the source is on.
#include "window/form1.h"

#include "forms/runtime.h"
#include "window/constants.h"

#include <algorithm>

namespace {

// The charges' path as a phase takes it: start and end x in the direction of travel, the top
// and the bottom.
struct Path {
    double x1;
    double x2;
    double y1;
    std::int16_t y2;
};

// Visits every position of a run of charges along one side, from `start` by `step`, while
// the position has not passed `end`; a side of no length carries no charges.
template <class Visit>
void alongSide(double start, double end, double step, Visit visit)
{
    if (step == 0)
        return;
    for (double position = start; step > 0 ? position <= end : position >= end; position += step)
        visit(position);
}

// Draws the charges of one phase round the path in `color`: along the top, down the far
// side, back along the bottom and up the near side.
void drawCharges(Form1& form, const Path& path, int phase, double shag_x, double shag_y, forms::Color color)
{
    const auto disc = [&](double x, double y) { form.Circle(float(x), float(y), form.r_e, color); };
    alongSide(path.x1 + phase * shag_x, path.x2, 3 * shag_x, [&](double x) { disc(x, path.y1); });
    alongSide(path.y1 + phase * shag_y, path.y2, 3 * shag_y, [&](double y) { disc(path.x2, y); });
    alongSide(path.x2 - phase * shag_x, path.x1, -3 * shag_x, [&](double x) { disc(x, path.y2); });
    alongSide(path.y2 - phase * shag_y, path.y1, -3 * shag_y, [&](double y) { disc(path.x1, y); });
}

// Whether the path runs along the wire loop as it stands: a layout that moved the loop has
// cleared the scene and drawn the wires elsewhere.
bool alongLoop(const Form1& form, const Path& path)
{
    const bool ends = (path.x1 == form.X1 && path.x2 == form.X2) || (path.x1 == form.X2 && path.x2 == form.X1);
    return ends && path.y1 == form.Y1 && path.y2 == forms::cint16(form.Y2);
}

} // namespace

// Switches the source on or off and runs the charges while it is on. Switched off and on
// again while a run still finishes its cycle, the source lets that run go on rather than
// start another inside it: however fast the clicks come, one run is under way at a time.
void Form1::Image1_Click()
{
    istochnik = istochnik == 0 ? 1 : 0;
    ekran_0();
    if (istochnik != 0 && chargesRunning_) {
        // The run draws on the screen only again from its next phase on.
        AutoRedraw = false;
        FillStyle = 0;
        return;
    }
    tok2();
}

// Runs the charges round the loop until the source is found off.
void Form1::tok2()
{
    AutoRedraw = false;
    FillStyle = 0;
    e_color1 = bench::chargeYellow;
    e_color2 = color_provod;
    const bool outermost = !chargesRunning_;
    chargesRunning_ = true;
    while (istochnik != 0 && !forms::ending()) {
        forms::DoEvents();
        Xt1 = kluch == 1 ? X1 : X2;
        Xt2 = kluch == 1 ? X2 : X1;
        Yt1 = Y1;
        Yt2 = forms::cint16(Y2);
        const double shag_x = (Xt2 - Xt1) / Ne;
        const double shag_y = (Yt2 - Yt1) / Ne;
        for (int phase = 0; phase < 3; ++phase) {
            // A run switched on meanwhile may write a new path during the pause; the phase
            // paints over the charges where it drew them. Where a layout has moved the loop
            // (the window resized while the last cycle finishes), the phase draws no charges
            // off the wires, and charges that a layout took away are not painted over.
            const Path path{Xt1, Xt2, Yt1, Yt2};
            const bool drawn = alongLoop(*this, path);
            // A click on the source during the pause may change where and how the run
            // draws; the charges are painted over as they were drawn.
            const bool drawnToKeep = AutoRedraw;
            const std::int16_t drawnFill = FillStyle;
            FillColor = e_color1;
            if (drawn)
                drawCharges(*this, path, phase, shag_x, shag_y, e_color1);
            // The stretch of the near side over the switch's middle third, kept on that side
            // in a window so narrow that the third reaches above the loop.
            DrawWidth = Y1 + 1;
            const float switchThird = Image8.Height / 6;
            const float top = std::max<float>(y_centr - switchThird, Y1);
            const float bottom = std::min<float>(y_centr + switchThird, Y2);
            if (top <= bottom)
                Line(float(X1), bottom, float(X1), top, color_provod);
            DrawWidth = 1;
            Wait1(zamedlenie * 0.01);
            FillColor = e_color2;
            if (drawn && alongLoop(*this, path)) {
                const bool nowToKeep = AutoRedraw;
                const std::int16_t nowFill = FillStyle;
                AutoRedraw = drawnToKeep;
                FillStyle = drawnFill;
                drawCharges(*this, path, phase, shag_x, shag_y, e_color2);
                AutoRedraw = nowToKeep;
                FillStyle = nowFill;
            }
        }
    }
    FillStyle = 1;
    FillColor = BackColor;
    DrawWidth = 1;
    ForeColor = bench::black;
    AutoRedraw = true;
    if (outermost) {
        chargesRunning_ = false;
        if (resizedWhileRunning_) {
            resizedWhileRunning_ = false;
            ekran();
        }
    }
}
