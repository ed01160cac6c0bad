// What the digital ammeter shows, checked against a rendering of the expected text: the same
// canvas size, black, the text at the top-left corner in the ammeter's bright green Times New
// Roman 14.25 pt bold. Equal pixels mean the same characters, so the leading space, every
// digit and the separator count.
#pragma once

#include "forms/qt/canvas.h"
#include "forms/qt/widgets.h"
#include "window/form1.h"

#include <QImage>
#include <QString>

namespace benchtest {

// The ammeter's persistent image, where the bench prints the current.
inline QImage ammeterImage(Form1& form)
{
    auto* box = dynamic_cast<forms::qt::QtPictureBox*>(form.Picture_A.peer());
    return box->canvas().image(forms::Layer::Persistent);
}

// Whether the ammeter shows exactly `text` (an empty text: a blank ammeter).
inline bool ammeterShows(Form1& form, const QString& text)
{
    const QImage shown = ammeterImage(form);
    forms::qt::LayeredCanvas expected;
    expected.resize(shown.deviceIndependentSize().toSize(), shown.devicePixelRatio(), forms::rgb(0, 0, 0));
    if (!text.isEmpty())
        expected.text(forms::Layer::Persistent, 0, 0, text.toStdString(), forms::Font{"Times New Roman", 14.25, true},
                      forms::rgb(0, 255, 0));
    return expected.image(forms::Layer::Persistent) == shown;
}

} // namespace benchtest
