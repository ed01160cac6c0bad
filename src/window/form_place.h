// The dialog for a place that is not in the menu: the latitude and longitude of a point, in
// degrees with a decimal point or comma, checked by the same rules as the command line's
// --place=LAT,LON; OK sets the bench there, Cancel leaves it where it was.
#pragma once

#include "earth/places.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/input_controls.h"

#include <functional>

class FormPlace : public forms::Form {
public:
    FormPlace();

    forms::Label LblRanges{*this, "LblRanges"};
    forms::Label LblLatitude{*this, "LblLatitude"};
    forms::TextBox TxtLatitude{*this, "TxtLatitude"};
    forms::Label LblLongitude{*this, "LblLongitude"};
    forms::TextBox TxtLongitude{*this, "TxtLongitude"};
    forms::Label LblProblem{*this, "LblProblem"};
    forms::CommandButton CmdOk{*this, "CmdOk"};
    forms::CommandButton CmdCancel{*this, "CmdCancel"};

    // Hears the point accepted, once the dialog has closed.
    std::function<void(const earth::Place&)> Chosen;

    // Reads the two boxes: a point the bench takes closes the dialog and goes to Chosen;
    // anything else is said beneath the boxes, and the dialog stays open.
    void accept();
};
