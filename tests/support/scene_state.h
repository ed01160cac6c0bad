// The bench's whole state as text, so that tests can tell whether anything changed: every
// member of the main window, every control's place and visible properties, the timers and
// the window's own properties.
#pragma once

#include "window/form1.h"

#include <QString>
#include <QStringList>

#include <cmath>

namespace benchtest {

// Seventeen significant digits in 'g' form print every double so that it reads back to the same
// value, so two states match only when the numbers are identical; 0.1 prints as
// 0.10000000000000001.
inline QString numberText(double value)
{
    return QString::number(value, 'g', 17);
}

// Every control's name with its position, size, visibility and kind-specific properties.
inline QStringList controlState(const Form1& form)
{
    // One line per control, in the order form.controls() yields them, so a change of order alone
    // also makes two states differ.
    QStringList state;
    for (const forms::Control* control : form.controls()) {
        QString line = QString::fromStdString(control->name()) + QStringLiteral(": ");
        // Left, top, width and height through numberText, then "shown" or "hidden", joined by
        // single spaces.
        line += QStringList{numberText(control->Left), numberText(control->Top), numberText(control->Width),
                            numberText(control->Height), control->Visible ? "shown" : "hidden"}
                    .join(' ');
        // The casts are separate ifs, not an else chain, so a control that is more than one of
        // these kinds gets every matching suffix.
        if (const auto* label = dynamic_cast<const forms::Label*>(control))
            line += QStringLiteral(" caption=%1 back=%2")
                        .arg(QString::fromStdString(label->Caption))
                        .arg(int(label->BackStyle));
        // Endpoints as "X1,Y1-X2,Y2", each at full precision.
        if (const auto* lineShape = dynamic_cast<const forms::LineShape*>(control))
            line += QStringLiteral(" line=%1,%2-%3,%4")
                        .arg(numberText(lineShape->X1), numberText(lineShape->Y1), numberText(lineShape->X2),
                             numberText(lineShape->Y2));
        // Only the current value is recorded, not the range.
        if (const auto* slider = dynamic_cast<const forms::HScrollBar*>(control))
            line += QStringLiteral(" value=%1").arg(int(slider->Value));
        if (const auto* image = dynamic_cast<const forms::Image*>(control))
            line += QStringLiteral(" picture=%1").arg(QString::fromStdString(image->Picture));
        state << line;
    }
    return state;
}

// Every member variable of the main window.
inline QStringList memberState(const Form1& form)
{
    // A fixed order, one "name=value" line per member; members passed through numberText get
    // seventeen digits, the rest use QString::arg's own formatting for their type.
    return {
        QStringLiteral("Edc=%1").arg(form.Edc),
        QStringLiteral("r=%1").arg(numberText(form.r)),
        QStringLiteral("Reo_max=%1").arg(form.Reo_max),
        QStringLiteral("Reo=%1").arg(numberText(form.Reo)),
        QStringLiteral("istochnik=%1").arg(form.istochnik),
        QStringLiteral("kluch=%1").arg(form.kluch),
        QStringLiteral("I=%1").arg(numberText(form.I)),
        QStringLiteral("Imax=%1").arg(numberText(form.Imax)),
        QStringLiteral("zamedlenie=%1").arg(form.zamedlenie),
        QStringLiteral("x_centr=%1").arg(numberText(form.x_centr)),
        QStringLiteral("y_centr=%1").arg(numberText(form.y_centr)),
        QStringLiteral("radius1=%1").arg(numberText(form.radius1)),
        QStringLiteral("radius2=%1").arg(numberText(form.radius2)),
        QStringLiteral("alpha_max=%1").arg(numberText(form.alpha_max)),
        QStringLiteral("shag_alpha=%1").arg(numberText(form.shag_alpha)),
        QStringLiteral("bukvi=%1").arg(form.bukvi),
        QStringLiteral("alpha=%1").arg(numberText(form.alpha)),
        QStringLiteral("dx1=%1").arg(numberText(form.dx1)),
        QStringLiteral("dy1=%1").arg(numberText(form.dy1)),
        QStringLiteral("dx2=%1").arg(numberText(form.dx2)),
        QStringLiteral("dy2=%1").arg(numberText(form.dy2)),
        QStringLiteral("k_alpha=%1").arg(numberText(form.k_alpha)),
        QStringLiteral("dlina_S=%1").arg(numberText(form.dlina_S)),
        QStringLiteral("dx=%1").arg(numberText(form.dx)),
        QStringLiteral("dy=%1").arg(numberText(form.dy)),
        QStringLiteral("alpha_grad=%1").arg(numberText(form.alpha_grad)),
        QStringLiteral("Bg=%1").arg(numberText(form.Bg)),
        QStringLiteral("r_e=%1").arg(form.r_e),
        QStringLiteral("Ne=%1").arg(form.Ne),
        QStringLiteral("color_provod=%1").arg(form.color_provod),
        QStringLiteral("X1=%1").arg(numberText(form.X1)),
        QStringLiteral("X2=%1").arg(numberText(form.X2)),
        QStringLiteral("Y1=%1").arg(form.Y1),
        QStringLiteral("Y2=%1").arg(numberText(form.Y2)),
        QStringLiteral("Xt1=%1").arg(numberText(form.Xt1)),
        QStringLiteral("Xt2=%1").arg(numberText(form.Xt2)),
        QStringLiteral("Yt1=%1").arg(numberText(form.Yt1)),
        QStringLiteral("Yt2=%1").arg(form.Yt2),
        QStringLiteral("e_color1=%1").arg(form.e_color1),
        QStringLiteral("e_color2=%1").arg(form.e_color2),
    };
}

// The window's own properties, its drawing state and the timers.
inline QStringList windowState(const Form1& form)
{
    // Drawing properties share one line; each timer reads as its interval, a slash, then whether
    // it is enabled.
    return {
        QStringLiteral("Caption=%1").arg(QString::fromStdString(form.Caption)),
        QStringLiteral("BorderStyle=%1").arg(int(form.BorderStyle)),
        QStringLiteral("loaded=%1").arg(form.isLoaded()),
        QStringLiteral("ScaleMode=%1 DrawWidth=%2 FillStyle=%3 FillColor=%4 ForeColor=%5 AutoRedraw=%6")
            .arg(form.ScaleMode).arg(form.DrawWidth).arg(form.FillStyle).arg(form.FillColor)
            .arg(form.ForeColor).arg(form.AutoRedraw),
        QStringLiteral("Current=%1,%2").arg(numberText(form.CurrentX), numberText(form.CurrentY)),
        QStringLiteral("Timer1=%1/%2").arg(int(form.Timer1.Interval)).arg(bool(form.Timer1.Enabled)),
        QStringLiteral("Timer2=%1/%2").arg(int(form.Timer2.Interval)).arg(bool(form.Timer2.Enabled)),
    };
}

// Members, then controls, then the window, so comparing two such lists names the first line that
// differs.
inline QStringList benchState(const Form1& form)
{
    return memberState(form) + controlState(form) + windowState(form);
}

} // namespace benchtest
