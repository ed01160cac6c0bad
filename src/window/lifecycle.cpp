// The window's states: unlocked while the source is off, locked while it is on; resizing,
// and closing with a question.
#include "window/form1.h"

#include "forms/runtime.h"
#include "window/language.h"
#include "window/texts.h"

// Locks the window while the source is on (lamp lit, source sliders hidden, size fixed,
// warning title), unlocks it while the source is off, and recomputes the circuit.
void Form1::ekran_0()
{
    const bool unlocked = istochnik == 0;
    // The source's new state is told before what follows from it.
    opisanie();
    Image10.Visible = !unlocked;
    HScroll3.Visible = unlocked;
    HScroll4.Visible = unlocked;
    BorderStyle = std::int16_t(unlocked ? 2 : 1);
    Caption = unlocked ? texts::tr(texts::mainCaption) : texts::tr(texts::lockedCaption);
    HScroll2_Change();
}

// Re-applies the window state and lays the bench out for the new size.
void Form1::Form_Resize()
{
    // A window manager that ignores the locked window's fixed size may resize it while the
    // charges run: that layout draws on the screen only and leaves the old dial beneath it,
    // so the bench is laid out afresh once the charges have stopped.
    if (chargesRunning_)
        resizedWhileRunning_ = true;
    ekran_0();
    ekran();
}

// Asks before the program ends; Yes closes both windows and ends at once, No keeps
// everything as it was.
void Form1::Form_Unload(std::int16_t& Cancel)
{
    // Unsaved runs in the journal are offered for saving first.
    if (form3_ && !form3_->mayDiscardRows()) {
        Cancel = 1;
        return;
    }
    if (forms::MsgBox(texts::tr(texts::exitQuestion), forms::vbYesNo, texts::tr(texts::exitTitle)) == forms::vbYes) {
        // Runs still unsaved here were let go at the journal's question: no draft is kept.
        if (form3_)
            form3_->forgetDraft();
        if (form2Loaded())
            Form2().Unload();
        if (form3Loaded())
            Form3().Unload();
        if (formPlace_ && formPlace_->isLoaded())
            formPlace_->Unload();
        Unload();
        forms::End();
    } else {
        Cancel = 1;
    }
}
