// The bench and its measurement journal: the journal opened beside the bench from the File
// menu, and the bench's readings recorded in it from either window.
#include "window/form1.h"

#include <algorithm>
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
        // side has room, in the screen's lower left corner, over the ammeter rather than over
        // the compass, which the student reads while typing the angles in, or over the menus,
        // the source and the rheostat, which the next run needs.
        const float right = Left + Width;
        journal.Show();
        float left = 0;
        float top = std::max(0.0F, forms::ScreenHeight() - journal.Height);
        if (right + journal.Width <= forms::ScreenWidth()) {
            left = right;
            top = Top;
        } else if (Left >= journal.Width) {
            left = Left - journal.Width;
            top = Top;
        }
        journal.Move(left, top);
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
