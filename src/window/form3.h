// The measurement journal's window: the table of runs, the note beside it, the buttons and
// menu, the graph of tg α against I and, when the student asks, the calculation and result.
// The journal's rules are in journal/; this window shows them and takes the student's input.
#pragma once

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/input_controls.h"
#include "journal/journal.h"
#include "journal/processing.h"

#include <array>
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
    // The coil the runs are processed for; a chosen place's bench may set its own.
    journal::Instrument instrument;
    // Where the runs are taken, as the file and the printed page name it.
    std::string place;
    // The bench's reading at this moment, or nothing while its source is off.
    std::function<std::optional<journal::Reading>()> benchReading;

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
    bool calculationShown_ = false;
};
