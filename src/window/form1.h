// The bench's main window: every control of the bench, all the state of the experiment, and
// the routines that lay the bench out, compute the circuit, draw the galvanometer, run the
// current and answer the menus. Each routine is defined in the folder of its subsystem.
#pragma once

#include "earth/places.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "window/form2.h"
#include "window/form3.h"
#include "window/form_place.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Form1 : public forms::Form {
public:
    Form1();
    ~Form1() override;

    // Controls in stacking order: each lies in front of those declared after it.
    forms::HScrollBar HScroll1{*this, "HScroll1"};
    forms::Timer Timer2{*this, "Timer2"};
    forms::PictureBox Picture_A{*this, "Picture_A"};
    forms::HScrollBar HScroll4{*this, "HScroll4"};
    forms::HScrollBar HScroll3{*this, "HScroll3"};
    forms::HScrollBar HScroll2{*this, "HScroll2"};
    forms::Timer Timer1{*this, "Timer1"};
    forms::LineShape Line17{*this, "Line17"};
    forms::Label Label2{*this, "Label2"};
    forms::LineShape Line4{*this, "Line4"};
    forms::LineShape Line3{*this, "Line3"};
    forms::LineShape Line2{*this, "Line2"};
    forms::LineShape Line1{*this, "Line1"};
    forms::Label Lbl_b{*this, "Lbl_b"};
    forms::Label lbl_a{*this, "lbl_a"};
    forms::Label Lbl_45{*this, "Lbl_45"};
    forms::Label Lbl_W{*this, "Lbl_W"};
    forms::Label Lbl_E{*this, "Lbl_E"};
    forms::LineShape Line18{*this, "Line18"};
    forms::Image Image3{*this, "Image3"};
    forms::Image Image10{*this, "Image10"};
    forms::Label Label1{*this, "Label1"};
    forms::Label Lbl_reo{*this, "Lbl_reo"};
    forms::Image Image2{*this, "Image2"};
    forms::Label Lbl_S{*this, "Lbl_S"};
    forms::Label Lbl_r{*this, "Lbl_r"};
    forms::Label Lbl_Edc{*this, "Lbl_Edc"};
    forms::Label Lblvkl{*this, "Lblvkl"};
    forms::Image Image1{*this, "Image1"};
    forms::Image Image9{*this, "Image9"};
    forms::Image Image8{*this, "Image8"};
    forms::Label Lbl_N{*this, "Lbl_N"};
    // The compass dial as assistive technology knows it, laid over the drawn dial.
    forms::Region AccessibleCompass{*this, "AccessibleCompass"};

    // Menu bar.
    forms::MenuItem mnuFile{*this, "mnuFile", ""};
    forms::MenuItem mnuFileSpravka1{mnuFile, "mnuFileSpravka1", ""};
    forms::MenuItem mnuFileSpravka2{mnuFile, "mnuFileSpravka2", "", false};
    forms::MenuItem mnuFileSpravka3{mnuFile, "mnuFileSpravka3", "", false};
    forms::MenuItem mnuHelpSep1{mnuFile, "mnuHelpSep1", "", false};
    forms::MenuItem mnuFilesHistory{mnuFile, "mnuFilesHistory", "", false};
    forms::MenuItem mnuFileSep2{mnuFile, "mnuFileSep2", ""};
    forms::MenuItem mnuFilePlace{mnuFile, "mnuFilePlace", ""};
    forms::MenuItem mnuFileSep3{mnuFile, "mnuFileSep3", ""};
    forms::MenuItem mnuFileJournal{mnuFile, "mnuFileJournal", ""};
    forms::MenuItem mnuFileRecord{mnuFile, "mnuFileRecord", ""};
    forms::MenuItem mnuHelp{*this, "mnuHelp", ""};
    forms::MenuItem mnuHelpInstruction{mnuHelp, "mnuHelpInstruction", ""};
    forms::MenuItem mnuHelpUprav{mnuHelp, "mnuHelpUprav", ""};
    forms::MenuItem mnuHelpSep2{mnuHelp, "mnuHelpSep2", ""};
    forms::MenuItem mnuHelpAvtors{mnuHelp, "mnuHelpAvtors", ""};
    forms::MenuItem mnuHelpAbout{mnuHelp, "mnuHelpAbout", ""};

    // The place's name on the bench while a place is chosen; there is none in the laboratory.
    std::unique_ptr<forms::Label> Lbl_place;

    // The authors window, created and loaded when first touched.
    ::Form2& Form2();
    bool form2Loaded() const { return form2_ && form2_->isLoaded(); }
    // The measurement journal, created when first opened; its rows stay while the bench runs.
    ::Form3& Form3();
    bool form3Loaded() const { return form3_ && form3_->isLoaded(); }

    // --- The place (window/place.cpp) ---
    // Sets the bench in a place, where the Earth's field is the model's for this year, or back
    // in the laboratory (nothing), and recalculates the needle and the answers.
    void setPlace(const std::optional<earth::Place>& place);
    // The student's choice of a place, from the menu or the dialog for a point: every change
    // of place made while the bench runs goes through here.
    void choosePlace(const std::optional<earth::Place>& place);
    void mnuFileOtherPlace_Click();          // opens the dialog for a point
    // Where the chosen place's horizontal field is too weak for the needle to turn by the
    // current, says so once (a message box); the bench stays there.
    void warnOfWeakField();
    // The About box's lines on the Earth's field: the laboratory's 20,4 µT, or the place's
    // field, the place, the model and its date, and the year it is given for beyond the
    // model's years; `lineBreak` between them.
    std::string placeFieldLines(const std::string& lineBreak) const;
    // The dialog for a point, once opened.
    ::FormPlace* formPlace() const { return formPlace_.get(); }
    const std::optional<earth::Place>& chosenPlace() const { return place_; }
    // The horizontal component of the Earth's field the bench stands in, µT, and the tangent of
    // the needle's deflection per ampere it gives with the coil: 20.4 µT and 1.7190657 per
    // ampere in the laboratory.
    double horizontalField() const;
    double tangentPerAmpere() const;

    // --- Circuit and controls ---
    std::int16_t Edc = 0;        // EMF of the source, V (4 to 12)
    float r = 0;                 // internal resistance of the source, Ω (0 to 20)
    std::int16_t Reo_max = 0;    // full resistance of the rheostat, Ω
    float Reo = 0;               // rheostat resistance, Ω (0 to 100)
    std::int16_t istochnik = 0;  // source switch: 1 on, 0 off
    std::int16_t kluch = 0;      // reversing switch: 1 forward, −1 reversed
    float I = 0;                 // circuit current, A; negative while reversed
    float Imax = 0;              // current limit of the tangent galvanometer, A
    std::int16_t zamedlenie = 0; // slowdown of the current animation, 1 to 20

    // --- Compass, needle and readout ---
    float x_centr = 0;           // dial centre, pixels
    float y_centr = 0;
    double radius1 = 0;          // outer radius of the scale ring
    double radius2 = 0;          // inner radius of the scale ring, the needle's half-length
    double alpha_max = 0;        // one full turn of the scale
    double shag_alpha = 0;       // angular step of the scale pass being drawn
    std::int16_t bukvi = 0;      // 1 while the pass that places the mark labels runs
    double alpha = 0;            // tick angle in the scale loop; needle deflection, radians
    double dx1 = 0, dy1 = 0;     // outer end of a tick relative to the centre
    double dx2 = 0;              // inner end of a tick, x offset
    float dy2 = 0;               // inner end of a tick, y offset
    double k_alpha = 0;          // tangent of the deflection per ampere
    double dlina_S = 0;          // half-length of the needle
    double dx = 0;               // needle end offsets from the centre
    float dy = 0;
    double alpha_grad = 0;       // deflection in degrees
    float Bg = 0;                // horizontal component of the Earth's field, µT

    // --- Wires and current animation ---
    std::int16_t r_e = 0;        // radius of a moving charge, pixels
    std::int16_t Ne = 0;         // steps into which the animation divides a side of the loop
    std::int32_t color_provod = 0; // wire colour
    double X1 = 0;               // left side of the wire loop, through the switch
    float X2 = 0;                // right side, through the compass centre
    std::int16_t Y1 = 0;         // top side
    float Y2 = 0;                // bottom side
    double Xt1 = 0, Xt2 = 0;     // start and end x of the charges' path in their direction
    double Yt1 = 0;              // top of the charges' path
    std::int16_t Yt2 = 0;        // bottom of the charges' path, whole pixels
    std::int32_t e_color1 = 0;   // colour of the charges
    std::int32_t e_color2 = 0;   // colour that paints a charge out again

    // --- Window (window/) ---
    void Form_Load();                        // centres the window and sets the start values
    void Form_Resize();                      // re-applies the window state and lays the bench out
    void Form_Unload(std::int16_t& Cancel);  // asks before the program ends
    void ekran();                            // lays the bench out for the window's size
    float layoutWidth() const;               // the width the bench is laid out for
    void ekran_0();                          // locks or unlocks the window by the source switch
    void opisanie();                         // tells assistive technology what the bench shows
    void placeName();                        // lays the place's name out under the voltammeter

    // --- Circuit (circuit/) ---
    void raschet();                          // computes the current, shows it, guards the coil
    void HScroll1_Change();                  // slowdown slider
    void HScroll2_Change();                  // rheostat slider
    void HScroll3_Change();                  // EMF slider
    void HScroll4_Change();                  // internal-resistance slider
    void Lblvkl_Click();                     // reverses the switch

    // --- Galvanometer (galvanometer/) ---
    void kompas();                           // draws the compass dial
    void razmetka();                         // draws one pass of scale ticks
    void strelka();                          // turns the needle to the deflection for I
    void otvet();                            // writes the angle and the field into the answers

    // --- Current (current/) ---
    void Wait1(double seconds);              // pauses the animation, handling events
    void Wait2(double seconds);              // pauses the answer reveal, handling events
    void Timer1_Timer();                     // ends a Wait1 pause
    void Timer2_Timer();                     // ends a Wait2 pause
    void tok1();                             // draws the coil's wire loop
    void tok2();                             // runs the charges round the loop while the source is on
    void Image1_Click();                     // switches the source on or off

    // --- Help (help/) ---
    void Image3_Click();                     // shows the answers for two seconds
    void mnuFileSpravka1_Click();            // opens the reference
    void mnuHelpInstruction_Click();         // opens the instruction in the text editor
    void mnuHelpUprav_Click();               // opens the description of the controls
    void mnuHelpAvtors_Click();              // shows the authors window
    void mnuHelpAbout_Click();               // shows the About box

    // --- Journal (window/journal_link.cpp) ---
    void mnuFileJournal_Click();             // opens the measurement journal beside the bench
    void mnuFileRecord_Click();              // records the bench's readings in the journal
    // At the start: offers back the runs of a journal that was not saved when the program last
    // stopped.
    void offerUnsavedJournal();

private:
    void linkJournal();
    journal::Context journalContext() const;
    // The place as the journal names it: its name, or the laboratory's.
    static std::string placeName(const std::optional<earth::Place>& place);
    bool isBenchPlace(const std::optional<earth::Place>& place) const;
    // The runs of a journal left unsaved, with the question that offers them back.
    struct UnsavedJournal {
        std::string question;
        journal::Document document;
    };
    static std::optional<UnsavedJournal> unsavedJournal();
    static std::optional<earth::Place> benchPlace(const journal::Place& place);
    void setUpDesign();
    void setUpPlaces();
    void markPlace();
    void connectHandlers();
    std::unique_ptr<::Form2> form2_;
    std::unique_ptr<::Form3> form3_;
    std::optional<earth::Place> place_;    // the place chosen; nothing in the laboratory
    double placeField_ = 0;                // the horizontal field there, µT
    int placeYear_ = 0;                    // the calendar year the field was found for
    std::vector<std::unique_ptr<forms::MenuItem>> placeItems_; // the places' menu
    // The menu's items that set a place of the table by its id, or the laboratory (no id).
    std::vector<std::pair<forms::MenuItem*, std::string>> placeMarks_;
    forms::MenuItem* otherPlaceItem_ = nullptr; // «Другое место…», checked for a point
    std::unique_ptr<::FormPlace> formPlace_;
    bool revealWaiting_ = false;  // a reveal waits out its two seconds
    bool chargesRunning_ = false; // a run of the charges is under way
    bool resizedWhileRunning_ = false; // the window was resized while the charges ran
};
