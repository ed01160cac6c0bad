// Paints the lightweight controls of a form (labels, pictures, line shapes) with Qt.
#pragma once

class QPainter;
class QRectF;

namespace forms {
class Control;
}

namespace forms::qt {

// Paints one control; `pixelsPerUnit` turns the form's scale units into logical pixels.
void paintControl(QPainter& painter, const Control& control, double pixelsPerUnit);

} // namespace forms::qt
