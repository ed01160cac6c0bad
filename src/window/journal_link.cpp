// The bench and its measurement journal: the journal opened beside the bench from the File
// menu, and the bench's readings recorded in it from either window.
#include "window/form1.h"

#include "forms/backend.h"
#include "forms/runtime.h"

#include <cmath>

::Form3& Form1::Form3()
{
    if (!form3_) {
        form3_ = std::make_unique<::Form3>();
        // What the bench shows: ε, r and R on their labels, |I| on the ammeter to a milliampere.
        form3_->benchReading = [this]() -> std::optional<journal::Reading> {
            if (istochnik != 1 || Reo + r == 0.0F)
                return std::nullopt;
            return journal::Reading{double(Edc), double(r), double(Reo), std::round(std::fabs(I) * 1000.0) / 1000.0};
        };
    }
    return *form3_;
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
