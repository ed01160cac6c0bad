// The place the bench stands in: the Earth's field there, its name on the bench, the menu of
// places with the chosen one checked, the dialog for a point, and the warning where the field
// is too weak for the experiment.
#include "window/form1.h"

#include "earth/magnetic_model.h"
#include "forms/format.h"
#include "forms/runtime.h"
#include "window/constants.h"
#include "window/language.h"
#include "window/place_choice.h"
#include "window/texts.h"

#include <algorithm>

// Fills the menu of places: the laboratory; the places of the table under their groups'
// headings, by name; a point of the teacher's own.
void Form1::setUpPlaces()
{
    const auto add = [this](forms::MenuItem& parent, const std::string& caption) -> forms::MenuItem& {
        return *placeItems_.emplace_back(
            std::make_unique<forms::MenuItem>(parent, "mnuFilePlace" + std::to_string(placeItems_.size()), caption));
    };
    // An item that sets the bench in a place of the table, or in the laboratory (no id).
    const auto choice = [this, &add](forms::MenuItem& parent, const std::string& caption, const std::string& id) {
        forms::MenuItem& item = add(parent, caption);
        item.Checkable = true;
        item.Click = [this, id] { choosePlace(id.empty() ? std::nullopt : earth::findPlace(id)); };
        placeMarks_.push_back({&item, id});
    };
    choice(mnuFilePlace, texts::tr(texts::menuLaboratory), "");
    add(mnuFilePlace, "-");
    const std::pair<earth::Group, const char*> groups[] = {{earth::Group::Russia, texts::menuPlacesRussia},
                                                           {earth::Group::Neighbours, texts::menuPlacesNeighbours},
                                                           {earth::Group::World, texts::menuPlacesWorld}};
    for (const auto& entry : groups) {
        const earth::Group group = entry.first;
        forms::MenuItem& submenu = add(mnuFilePlace, texts::tr(entry.second));
        std::vector<earth::Place> members;
        std::copy_if(earth::places().begin(), earth::places().end(), std::back_inserter(members),
                     [group](const earth::Place& place) { return place.group == group; });
        const texts::Language language = texts::language();
        std::sort(members.begin(), members.end(), [language](const earth::Place& a, const earth::Place& b) {
            return place::name(a, language) < place::name(b, language);
        });
        for (const earth::Place& member : members)
            choice(submenu, place::name(member, language), member.id);
    }
    add(mnuFilePlace, "-");
    otherPlaceItem_ = &add(mnuFilePlace, texts::tr(texts::menuOtherPlace));
    otherPlaceItem_->Checkable = true;
    otherPlaceItem_->Click = [this] { mnuFileOtherPlace_Click(); };
    markPlace();
}

// Every change of place the student makes, from the menu or the dialog for a point, goes
// through here: the journal's runs, which belong to the place they were taken in, are asked
// about first; the bench is set there, and a field too weak for the experiment is warned of.
void Form1::choosePlace(const std::optional<earth::Place>& place)
{
    if (!isBenchPlace(place) && form3_ && !form3_->mayChangePlace(placeName(place)))
        return;
    setPlace(place);
    warnOfWeakField();
}

// Opens the dialog for a point, centred on the bench, with the point the bench stands at.
void Form1::mnuFileOtherPlace_Click()
{
    if (!formPlace_) {
        formPlace_ = std::make_unique<FormPlace>();
        formPlace_->Chosen = [this](const earth::Place& point) { choosePlace(point); };
    }
    const bool atPoint = place_ && place_->group == earth::Group::Point;
    formPlace_->TxtLatitude.Text = atPoint ? forms::Str(place_->latitude) : std::string();
    formPlace_->TxtLongitude.Text = atPoint ? forms::Str(place_->longitude) : std::string();
    formPlace_->Left = Left + (Width - formPlace_->Width) / 2;
    formPlace_->Top = Top + (Height - formPlace_->Height) / 2;
    formPlace_->Show();
}

void Form1::warnOfWeakField()
{
    if (!place_ || placeField_ >= earth::weakestWorkableField)
        return;
    const std::string field = forms::Format(placeField_, placeField_ < 0.1 ? "0.00" : "0.0");
    forms::MsgBox(texts::filled(texts::tr(texts::weakFieldWarning), field), forms::vbOKOnly, texts::tr(texts::weakFieldTitle));
}

void Form1::setPlace(const std::optional<earth::Place>& place)
{
    place_ = place;
    if (!place_) {
        Lbl_place.reset();
    } else {
        placeYear_ = earth::currentYear();
        placeField_ = earth::horizontalField(*place_, placeYear_);
        if (!Lbl_place) {
            Lbl_place = std::make_unique<forms::Label>(*this, "Lbl_place");
            Lbl_place->LabelFont = forms::Font{"Times New Roman", 12, true};
            Lbl_place->BackColor = bench::white;
            Lbl_place->ForeColor = bench::black;
            Lbl_place->BorderStyle = 1;
        }
        // The plate tells, beyond the model's years, which year its field is given for.
        const std::string shown = place::name(*place_, texts::language());
        const std::string yearNote = place::modelYearNote(placeYear_, texts::language());
        Lbl_place->Caption = texts::tr(texts::placePrefix) + shown;
        Lbl_place->ToolTipText = texts::tr(texts::tipPlace) + (yearNote.empty() ? "" : "\n" + yearNote);
        Lbl_place->Access = {forms::AccessibleRole::Text, texts::tr(texts::accessPlace),
                             yearNote.empty() ? shown : shown + ". " + yearNote};
    }
    markPlace();
    if (isLoaded()) {
        placeName();
        HScroll2_Change();
    }
    if (form3_)
        form3_->setContext(journalContext());
}

// Checks the menu's item of the place the bench stands in: the laboratory, a place of the
// table, or «Другое место…» for a point.
void Form1::markPlace()
{
    for (const auto& [item, id] : placeMarks_)
        item->setChecked(place_ ? place_->group != earth::Group::Point && place_->id == id : id.empty());
    if (otherPlaceItem_)
        otherPlaceItem_->setChecked(place_ && place_->group == earth::Group::Point);
}

std::string Form1::placeFieldLines(const std::string& lineBreak) const
{
    if (!place_)
        return texts::tr(texts::aboutLaboratoryField);
    const texts::Language language = texts::language();
    std::string lines = texts::filled(texts::tr(texts::aboutPlaceField), forms::Format(placeField_, "0.00")) + lineBreak
                        + texts::filled(texts::tr(texts::aboutPlaceWhere),
                                        {place::name(*place_, language), earth::modelName(),
                                         std::to_string(int(earth::modelYear(placeYear_)))});
    if (const std::string note = place::modelYearNote(placeYear_, language); !note.empty())
        lines += lineBreak + note;
    return lines;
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
