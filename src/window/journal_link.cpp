// The bench and its measurement journal: the journal opened beside the bench from the File
// menu, the bench's readings recorded in it from either window, the bench's place and
// instruments told to it, and the journal a crash left unsaved offered back at the start.
#include "window/form1.h"

#include "forms/backend.h"
#include "forms/files.h"
#include "forms/runtime.h"
#include "journal/draft.h"
#include "window/constants.h"
#include "window/language.h"
#include "window/place_choice.h"
#include "window/texts.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The ammeter's digits after the separator, as its digit pattern shows them.
int ammeterDecimals()
{
    const char* point = std::strchr(texts::ammeterPattern, '.');
    return point ? int(std::strlen(point + 1)) : 0;
}

} // namespace

::Form3& Form1::Form3()
{
    if (!form3_) {
        form3_ = std::make_unique<::Form3>();
        linkJournal();
    }
    return *form3_;
}

// What the journal asks of the bench, and the bench's context told to it.
void Form1::linkJournal()
{
    // What the bench shows: ε, r and R on their labels, |I| on the ammeter to its last digit.
    form3_->benchReading = [this]() -> std::optional<journal::Reading> {
        if (istochnik != 1 || Reo + r == 0.0F)
            return std::nullopt;
        const double unit = std::pow(10.0, ammeterDecimals());
        return journal::Reading{double(Edc), double(r), double(Reo), std::round(std::fabs(I) * unit) / unit};
    };
    form3_->movePlace = [this](const journal::Place& place) { setPlace(benchPlace(place)); };
    form3_->setContext(journalContext());
}

journal::Context Form1::journalContext() const
{
    journal::Context context;
    context.coilFieldPerAmpere = bench::coilFieldPerAmpere;
    context.currentDecimals = ammeterDecimals();
    context.place.name = placeName(place_);
    if (place_)
        context.place.coordinates = journal::Coordinates{place_->latitude, place_->longitude};
    return context;
}

// The place of the table at the coordinates, or the point itself; the laboratory without them.
std::optional<earth::Place> Form1::benchPlace(const journal::Place& place)
{
    if (!place.coordinates)
        return std::nullopt;
    const auto [latitude, longitude] = *place.coordinates;
    for (const earth::Place& known : earth::places())
        if (std::fabs(known.latitude - latitude) < 5e-5 && std::fabs(known.longitude - longitude) < 5e-5)
            return known;
    return earth::Place{place.name, place.name, place.name, latitude, longitude};
}

std::string Form1::placeName(const std::optional<earth::Place>& place)
{
    return place ? place::name(*place, texts::language()) : texts::tr(texts::placeLaboratory);
}

bool Form1::isBenchPlace(const std::optional<earth::Place>& place) const
{
    if (!place || !place_)
        return !place && !place_;
    return place_->latitude == place->latitude && place_->longitude == place->longitude;
}

std::optional<Form1::UnsavedJournal> Form1::unsavedJournal()
{
    const std::string kept = forms::KeptDraft();
    if (kept.empty())
        return std::nullopt;
    const std::optional<journal::Draft> draft = journal::readDraft(kept);
    if (!draft || draft->document.rows.empty()) {
        forms::KeepDraft("");
        return std::nullopt;
    }
    const std::string question = texts::filled(
        texts::tr(texts::draftQuestion),
        {::Form3::dateText(std::time_t(draft->changedAt), true),
         texts::withUnit(std::to_string(draft->document.rows.size()), texts::unitRun)});
    return UnsavedJournal{question, draft->document};
}

void Form1::offerUnsavedJournal()
{
    const std::optional<UnsavedJournal> found = unsavedJournal();
    if (!found)
        return;
    if (forms::MsgBox(found->question, forms::vbYesNo, texts::tr(texts::draftTitle)) != forms::vbYes) {
        forms::KeepDraft("");
        return;
    }
    mnuFileJournal_Click();
    Form3().recover(found->document);
}

// Opens the journal beside the bench (or below it) where the screen holds both, the bench moved to
// the screen's corner unless the student has moved it; where the screen does not, over it. It is
// not modal, so the bench goes on working. Open already, the journal comes to the front with the
// keyboard; from the journal, the bench does (Ctrl+J and F6 both go from one to the other).
void Form1::mnuFileJournal_Click()
{
    ::Form3& journal = Form3();
    if (!journal.isLoaded() || !journal.peer().isShown()) {
        // The bench stands where Form_Load put it, in the middle of the screen, until the student
        // moves it (twips; a pixel's give either way for the window manager's rounding).
        const float slack = 2 * float(forms::twipsPerPixel);
        const bool whereItStarted = std::fabs(Left + Width / 2 - forms::ScreenWidth() / 2) <= slack
                                    && std::fabs(Top + Height / 2 - forms::ScreenHeight() / 2) <= slack;
        journal.ShowWith(*this, whereItStarted);
    } else if (journal.isActive()) {
        Activate();
    } else {
        journal.Activate();
    }
}

// Records the readings, opening the journal first if it is closed.
void Form1::mnuFileRecord_Click()
{
    if (!form3Loaded())
        mnuFileJournal_Click();
    Form3().record();
}
