// The place the bench stands in: the Earth's field there, its name on the bench and the menu
// of places.
#include "window/form1.h"

#include "earth/magnetic_model.h"
#include "window/constants.h"
#include "window/language.h"
#include "window/place_choice.h"
#include "window/texts.h"

// Fills the menu of places: the laboratory, then every place of the table.
void Form1::setUpPlaces()
{
    // Each item chooses the place of the table at its index; −1 is the laboratory.
    const auto add = [this](const std::string& caption, int index) {
        auto& item = placeItems_.emplace_back(std::make_unique<forms::MenuItem>(
            mnuFilePlace, "mnuFilePlace" + std::to_string(placeItems_.size()), caption));
        if (caption != "-")
            item->Click = [this, index] {
                choosePlace(index < 0 ? std::nullopt : std::optional<earth::Place>(earth::places()[std::size_t(index)]));
            };
    };
    add(texts::tr(texts::menuLaboratory), -1);
    add("-", -1);
    const auto& places = earth::places();
    for (std::size_t i = 0; i < places.size(); ++i)
        add(place::name(places[i], texts::language()), int(i));
}

void Form1::setPlace(const std::optional<earth::Place>& place)
{
    place_ = place;
    if (!place_) {
        Lbl_place.reset();
    } else {
        placeField_ = earth::horizontalField(*place_, earth::currentYear());
        if (!Lbl_place) {
            Lbl_place = std::make_unique<forms::Label>(*this, "Lbl_place");
            Lbl_place->LabelFont = forms::Font{"Times New Roman", 12, true};
            Lbl_place->BackColor = bench::white;
            Lbl_place->ForeColor = bench::black;
            Lbl_place->BorderStyle = 1;
            Lbl_place->ToolTipText = texts::tr(texts::tipPlace);
        }
        const std::string shown = place::name(*place_, texts::language());
        Lbl_place->Caption = texts::tr(texts::placePrefix) + shown;
        Lbl_place->Access = {forms::AccessibleRole::Text, texts::tr(texts::accessPlace), shown};
    }
    if (isLoaded()) {
        placeName();
        HScroll2_Change();
    }
    if (form3_)
        form3_->setContext(journalContext());
}

double Form1::horizontalField() const
{
    return place_ ? placeField_ : bench::earthHorizontalField;
}

double Form1::tangentPerAmpere() const
{
    return place_ ? bench::coilFieldPerAmpere / placeField_ : bench::tangentPerAmpere;
}

// The name goes in the strip beneath the voltammeter, as wide as the bench's left part, and
// scales with the bench as the instruments do.
void Form1::placeName()
{
    if (!Lbl_place)
        return;
    const double W = layoutWidth();
    Lbl_place->Left = Image3.Left;
    Lbl_place->Top = float(double(Image3.Top) + Image3.Height + W * 0.01);
    Lbl_place->Width = float(W * 0.42);
    Lbl_place->Height = 22;
}
