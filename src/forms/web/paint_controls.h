// Paints the lightweight controls of a form (labels, pictures, line shapes) on a view.
#pragma once

namespace forms {
class Control;
}

namespace forms::web {

// Paints one control on the view `viewId`; `pixelsPerUnit` turns the form's scale units
// into logical pixels.
void paintControl(int viewId, const Control& control, double pixelsPerUnit);

} // namespace forms::web
