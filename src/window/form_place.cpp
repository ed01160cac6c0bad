// The dialog for a point: its two boxes, the note of what is wrong, and its buttons.
#include "window/form_place.h"

#include "window/language.h"
#include "window/place_choice.h"
#include "window/texts.h"

#include <algorithm>
#include <string>

using texts::tr;

namespace {

// Sets a control's position and size together, in the form's scale units, so each layout call
// below places a control in one line.
void placeAt(forms::Control& control, float left, float top, float width, float height)
{
    control.Left = left;
    control.Top = top;
    control.Width = width;
    control.Height = height;
}

// A box's number as the command line takes it: with a decimal point, without spaces round it.
std::string degrees(const std::string& typed)
{
    // A decimal comma becomes a point because accept joins the two numbers with a comma; for
    // example, "  55,75 " becomes "55.75". Only spaces are trimmed, and a box of nothing but
    // spaces gives an empty string, which accept reports as missing.
    std::string text = typed;
    std::replace(text.begin(), text.end(), ',', '.');
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

FormPlace::FormPlace() : forms::Form(380, 200)
{
    Caption = tr(texts::otherPlaceCaption);
    MinButton = false;
    MaxButton = false;
    BorderStyle = 1;
    ScaleMode = 3;
    BackColor = forms::rgb(240, 240, 240);
    // The background colour is set and the surface is cleared before any control is laid out on
    // it.
    Cls();
    Icon = "images/icon.svg";
    EscapeCloses = true;

    const forms::Font font{"", 9};
    placeAt(LblRanges, 12, 8, 356, 54);
    LblRanges.Caption = tr(texts::otherPlaceRanges);
    LblRanges.LabelFont = font;
    LblRanges.BackStyle = 0;

    // A box and its label on the line at `top`, the label's caption its name to a screen reader.
    const auto row = [&font](forms::Label& label, forms::TextBox& box, float top, const char* caption, int tab) {
        placeAt(label, 12, top + 4, 110, 20);
        label.Caption = tr(caption);
        label.LabelFont = font;
        label.BackStyle = 0;
        placeAt(box, 128, top, 140, 26);
        box.Access = {forms::AccessibleRole::Text, tr(caption)};
        box.TabIndex = tab;
    };
    row(LblLatitude, TxtLatitude, 68, texts::otherPlaceLatitude, 0);
    row(LblLongitude, TxtLongitude, 100, texts::otherPlaceLongitude, 1);

    placeAt(LblProblem, 12, 132, 356, 20);
    LblProblem.LabelFont = font;
    LblProblem.BackStyle = 0;
    LblProblem.ForeColor = forms::rgb(160, 0, 0);
    LblProblem.Access = {forms::AccessibleRole::Text, tr(texts::otherPlaceCaption)};

    placeAt(CmdOk, 188, 162, 86, 28);
    CmdOk.Caption = tr(texts::buttonOk);
    CmdOk.TabIndex = 2;
    CmdOk.Click = [this] { accept(); };
    placeAt(CmdCancel, 282, 162, 86, 28);
    CmdCancel.Caption = tr(texts::buttonCancel);
    CmdCancel.TabIndex = 3;
    CmdCancel.Click = [this] { Unload(); };
    // Clears the previous problem each time the dialog loads, so reopening it never shows an old
    // message.
    Load = [this] { LblProblem.Caption = ""; };
}

void FormPlace::accept()
{
    const std::string latitude = degrees(TxtLatitude.Text);
    const std::string longitude = degrees(TxtLongitude.Text);
    // When both boxes are empty, latitude is checked first and is the one reported.
    if (latitude.empty() || longitude.empty()) {
        LblProblem.Caption = tr(latitude.empty() ? texts::otherPlaceLatitudeMissing : texts::otherPlaceLongitudeMissing);
        return;
    }
    // The same "LAT,LON" text the command line takes, so the dialog and the command line accept
    // and reject the same points.
    const place::Choice choice = place::choose(latitude + "," + longitude, texts::language());
    if (!choice.place) {
        LblProblem.Caption = choice.problem;
        return;
    }
    // The dialog unloads before Chosen is called, so the handler runs with it already closed.
    Unload();
    if (Chosen)
        Chosen(*choice.place);
}
