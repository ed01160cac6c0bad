// The measurement journal's window: the table of runs, the note beside it, the buttons and
// menu, the graph of tg α against I and, when the student asks, the calculation and result.
// The journal's rules are in journal/; this window shows them and takes the student's input.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/input_controls.h"
#include "journal/context.h"
#include "journal/csv.h"
#include "journal/journal.h"
#include "journal/processing.h"

#include <array>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Form3 : public forms::Form {
public:
    Form3();

    forms::Grid Grid1{*this, "Grid1"};
    forms::Label LblNote{*this, "LblNote"};
    forms::CommandButton CmdRecord{*this, "CmdRecord"};
    forms::CommandButton CmdDelete{*this, "CmdDelete"};
    forms::CommandButton CmdCalculation{*this, "CmdCalculation"};
    forms::CommandButton CmdOpen{*this, "CmdOpen"};
    forms::CommandButton CmdSave{*this, "CmdSave"};
    forms::CommandButton CmdPrint{*this, "CmdPrint"};
    forms::PictureBox PicGraph{*this, "PicGraph"};
    forms::TextBox TxtCalculation{*this, "TxtCalculation", true};

    forms::MenuItem mnuJournal{*this, "mnuJournal", ""};
    forms::MenuItem mnuJournalRecord{mnuJournal, "mnuJournalRecord", ""};
    forms::MenuItem mnuJournalDelete{mnuJournal, "mnuJournalDelete", ""};
    forms::MenuItem mnuJournalCalculation{mnuJournal, "mnuJournalCalculation", ""};
    forms::MenuItem mnuJournalSep1{mnuJournal, "mnuJournalSep1", "-"};
    forms::MenuItem mnuJournalOpen{mnuJournal, "mnuJournalOpen", ""};
    forms::MenuItem mnuJournalSave{mnuJournal, "mnuJournalSave", ""};
    forms::MenuItem mnuJournalPrint{mnuJournal, "mnuJournalPrint", ""};
    forms::MenuItem mnuJournalSep2{mnuJournal, "mnuJournalSep2", "-"};
    forms::MenuItem mnuJournalClose{mnuJournal, "mnuJournalClose", ""};

    journal::Journal log;
    // The bench's reading at this moment, or nothing while its source is off.
    std::function<std::optional<journal::Reading>()> benchReading;
    // Moves the bench to the place of a journal opened or recovered; the bench then gives the
    // journal its context anew.
    std::function<void(const journal::Place&)> movePlace;

    // What the journal knows of the bench: its place, its coil and its ammeter.
    void setContext(const journal::Context& context);
    const journal::Context& context() const { return context_; }
    // The place as the file's reader and the printed report see it: its name, and its
    // coordinates where it has them.
    std::string placeText() const;

    void record();                  // adds a row with what the bench shows now
    void deleteRow();               // removes the row the keyboard is on
    void toggleCalculation();       // shows or hides the calculation and the computed columns
    bool saveJournal();             // asks where and writes the CSV file; whether it was written
    // Asks which CSV file and reads it in place of the rows, unsaved rows offered for saving first.
    void openJournal();
    void printJournal();            // prints the report: one page up to twelve runs
    // Before unsaved rows go (the program ends, a file is opened in their place), asks whether
    // to save them: Yes saves them, No lets them go, Cancel (or a save that did not happen) keeps
    // them. Whether they may go.
    bool mayDiscardRows();
    // The runs of a journal that was not saved when the program last stopped, put back as they
    // were, still unsaved; the bench moved to their place.
    void recover(const journal::Document& document);
    // Empties the journal, as for a new one in another place; its runs are let go.
    void startNew();
    // Lets the kept copy of unsaved runs go, as the student let the runs go.
    void forgetDraft();
    // A moment as the journal writes it: the date, or the date and the time of day.
    static std::string dateText(std::time_t when, bool withTime);
    // Before another place is chosen with runs in the journal, asks whether to start a new
    // journal there (offering to save the runs first); whether the place may change.
    bool mayChangePlace(const std::string& newPlace);
    void refresh();                 // shows the rows, the calculation and the graph anew
    void note(const std::string& text); // says beside the table what happened, or nothing

private:
    void setUpDesign();
    // The table's columns as the CSV file names them.
    static std::array<std::string, 9> csvColumns();
    void layOut();
    void angleTyped(int row, int column, const std::string& text);
    std::string calculationText(const journal::Processing& p) const;
    std::string reportHtml(const journal::Processing& p) const;
    // How many runs each page of the printed report holds.
    static std::vector<std::size_t> reportPages(std::size_t runs);
    void drawGraph(const journal::Processing& p);
    // The graph as vector shapes (SVG), `width` × `height` points, for the printed page.
    std::string graphSvg(const journal::Processing& p, double width, double height) const;
    std::string today() const;
    journal::Document document() const;
    std::string csvText() const;    // the journal as its file holds it
    // Keeps a copy of the runs for the next start while they are unsaved, and lets it go once
    // they are saved or gone.
    void keepDraft();
    void takeDocument(const journal::Document& document, bool saved);
    bool calculationShown_ = false;
    journal::Context context_;
    std::string draft_; // the runs' copy as last kept; empty while none is kept
};
