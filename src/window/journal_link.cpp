// The bench and its measurement journal: the journal opened beside the bench from the File
// menu, and the bench's readings recorded in it from either window.
#include "window/form1.h"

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

// Opens the journal beside the bench; it is not modal, so the bench goes on working.
void Form1::mnuFileJournal_Click()
{
    ::Form3& journal = Form3();
    if (!journal.isLoaded()) {
        // To the right of the bench where the screen has room, else to its left; where neither
        // side has room, at the screen's left edge, over the source and the ammeter rather than
        // over the compass, which the student reads while typing the angles in.
        const float right = Left + Width;
        journal.Show();
        float left = 0;
        if (right + journal.Width <= forms::ScreenWidth())
            left = right;
        else if (Left >= journal.Width)
            left = Left - journal.Width;
        journal.Move(left, Top);
    }
    journal.Show();
}

// Records the readings, opening the journal first if it is closed.
void Form1::mnuFileRecord_Click()
{
    if (!form3Loaded())
        mnuFileJournal_Click();
    Form3().record();
}
