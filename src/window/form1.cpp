// The main window as designed: every control's place, size, colours, font and tooltip, the
// menu tree, and which event runs which handler.
#include "window/form1.h"

#include "forms/runtime.h"
#include "window/constants.h"
#include "window/language.h"
#include "window/texts.h"

using forms::Font;
using forms::rgb;
using texts::tr;

namespace {

// The serif face that the ammeter's surface and every label set up through setUpLabel use, except
// Label1; it is 14.25 pt for all of them but the 45 mark, which gets 12 pt.
Font times(double points)
{
    return Font{"Times New Roman", points, true};
}

// The window's default font: the desktop's own typeface at 8 pt.
Font windowFont()
{
    return Font{"", 8};
}

// Gives the design-time rectangle; ekran() later recomputes the places of most of these controls
// from layoutWidth(), so these numbers hold only until the first layout.
void place(forms::Control& control, float left, float top, float width, float height)
{
    control.Left = left;
    control.Top = top;
    control.Width = width;
    control.Height = height;
}

// Every wire and needle half drawn this way is 3 wide; only the colour differs, black for the four
// wires, blue and red for the two halves of the needle.
void placeLine(forms::LineShape& line, float x1, float y1, float x2, float y2, forms::Color color)
{
    line.X1 = x1;
    line.Y1 = y1;
    line.X2 = x2;
    line.Y2 = y2;
    line.BorderColor = color;
    line.BorderWidth = 3;
}

// The helpers show the tips, names and units they are given (texts of texts.h) in the bench's
// language.
void setUpLabel(forms::Label& label, const char* caption, const char* tip, const Font& font, forms::Color back,
                forms::Color fore, std::int16_t alignment)
{
    label.Caption = caption;
    label.ToolTipText = tr(tip);
    label.LabelFont = font;
    label.BackColor = back;
    label.ForeColor = fore;
    label.Alignment = alignment;
    label.BorderStyle = 1;
}

// ValueText is given only when a unit is passed, so the slowdown slider (nullptr) has none; the
// lambda holds the pointer rather than a copy, so the unit must outlive the slider.
void setUpSlider(forms::HScrollBar& slider, std::int16_t min, std::int16_t max, std::int16_t value,
                 std::int16_t largeChange, int tabIndex, const char* name, const texts::UnitForms* unit)
{
    slider.Access = {forms::AccessibleRole::Slider, tr(name)};
    if (unit)
        slider.ValueText = [unit](int value) { return texts::withUnit(std::to_string(value), *unit); };
    slider.Min = min;
    slider.Max = max;
    slider.Value = value;
    slider.LargeChange = largeChange;
    slider.SmallChange = 1;
    slider.TabIndex = tabIndex;
}

// Stretch lets the picture fill whatever size ekran() gives the image, keeping the aspect only
// because ekran() derives each height from the width.
void setUpPicture(forms::Image& image, const char* resource, const char* tip)
{
    image.Picture = texts::picture(resource);
    image.ToolTipText = tr(tip);
    image.Stretch = true;
}

} // namespace

// setUpPlaces runs after the design and the handlers are connected last, so the slider values and
// captions set before reach no Change or Click handler.
Form1::Form1() : forms::Form(800, 450)
{
    setUpDesign();
    setUpPlaces();
    connectHandlers();
}

Form1::~Form1() = default;

void Form1::setUpDesign()
{
    Caption = tr(texts::mainCaption);
    BorderStyle = 2;
    MinButton = false;
    MaxButton = false;
    // Never smaller than designed: the source's value labels are a fortieth of the bench's
    // width, and two digits of their 14 pt type (19 pixels of ink) fit in them, within their
    // borders, only from 800 pixels on; the bench is as wide as 16/9 of its height at most.
    MinClientWidth = 800;
    // 450 is 800 × 9/16, so at the minimum size layoutWidth() gives min(800, 450 × 16/9) = 800,
    // the full designed width.
    MinClientHeight = 450;
    BackColor = bench::benchGrey;
    ForeColor = bench::black;
    ScaleMode = 3;
    AutoRedraw = true;
    Icon = "images/icon.svg";

    // The labels whose BackStyle is then set to 0 still carry the window's own grey as their back
    // colour, so they match the bench either way.
    constexpr forms::Color transparentBack = bench::benchGrey;
    // The compass letters are looked up with texts::compassContext as well as their own key, apart
    // from the other texts.
    const auto compassMark = [](const char* mark) { return tr(texts::compassContext, mark); };

    place(HScroll1, 512, 328, 57, 25);
    // The slowdown starts at 5, the same as Label2's caption set below.
    setUpSlider(HScroll1, 1, 20, 5, 1, 4, texts::accessSlowdown, nullptr);

    place(Picture_A, 96, 344, 60, 25);
    Picture_A.SurfaceFont = times(14.25);
    Picture_A.BackColor = bench::black;
    Picture_A.ToolTipText = tr(texts::tipAmmeter);
    Picture_A.TabIndex = 3;
    Picture_A.Access = {forms::AccessibleRole::Meter, tr(texts::accessAmmeter)};
    Picture_A.ScaleMode = 3;
    Picture_A.AutoRedraw = true;

    place(HScroll4, 128, 80, 25, 9);
    setUpSlider(HScroll4, 0, 20, 0, 1, 2, texts::accessInternal, &texts::unitOhm);
    place(HScroll3, 72, 80, 25, 9);
    setUpSlider(HScroll3, 4, 12, 4, 1, 1, texts::accessEmf, &texts::unitVolt);
    place(HScroll2, 256, 32, 160, 12);
    // Tab order runs rheostat 0, EMF 1, internal resistance 2, ammeter 3, slowdown 4, then source
    // 5, switch 6, voltammeter 7 and compass 8.
    setUpSlider(HScroll2, 0, 100, 0, 5, 0, texts::accessRheostat, &texts::unitOhm);

    // The needle's blue north half points up from above the dial centre; Line18 is its red south
    // half below it, and strelka() turns both.
    placeLine(Line17, 640, 208, 640, 144, bench::needleBlue);

    place(Label2, 520, 304, 25, 25);
    setUpLabel(Label2, "5", texts::tipSlowdown, times(14.25), transparentBack, bench::black, 2);
    Label2.BackStyle = 0;

    // Wires as designed; ekran() moves each end onto the instruments' new places: source to
    // voltammeter, source to rheostat, rheostat to switch, switch to voltammeter.
    placeLine(Line4, 200, 184, 360, 200, bench::black);
    placeLine(Line3, 248, 88, 352, 128, bench::black);
    placeLine(Line2, 184, 72, 240, 48, bench::black);
    placeLine(Line1, 168, 72, 32, 176, bench::black);

    // The answer labels start with only their prefixes; ekran() hides them, otvet() writes the
    // angle and the field, and Image3_Click shows them.
    place(Lbl_b, 248, 416, 150, 25);
    setUpLabel(Lbl_b, tr(texts::fieldPrefix), texts::tipField, times(14.25), bench::answerCyan, bench::black, 0);
    Lbl_b.Access = {forms::AccessibleRole::Text, tr(texts::accessField)};
    place(lbl_a, 248, 376, 150, 26);
    // lbl_a gets a copy of the serif font with symbol set; Lbl_b keeps the plain one.
    Font symbol = times(14.25);
    symbol.symbol = true;
    setUpLabel(lbl_a, tr(texts::anglePrefix), texts::tipAngle, symbol, bench::answerCyan, bench::black, 0);
    lbl_a.Access = {forms::AccessibleRole::Text, tr(texts::accessAngle)};

    place(Lbl_45, 728, 104, 20, 20);
    setUpLabel(Lbl_45, "45", texts::tip45, times(12), transparentBack, bench::black, 2);
    Lbl_45.BackStyle = 0;
    place(Lbl_W, 656, 136, 24, 24);
    setUpLabel(Lbl_W, compassMark(texts::compassWest), texts::tipWest, times(14.25), transparentBack, bench::black, 2);
    Lbl_W.BackStyle = 0;
    place(Lbl_E, 736, 136, 24, 24);
    setUpLabel(Lbl_E, compassMark(texts::compassEast), texts::tipEast, times(14.25), transparentBack, bench::black, 2);
    Lbl_E.BackStyle = 0;

    placeLine(Line18, 640, 232, 640, 296, bench::needleRed);

    // 200 × 257 is the aspect ekran() keeps: at the 800 layout width the voltammeter is 160 wide
    // and floor(257/200 × 160) = 205 tall.
    place(Image3, 16, 160, 200, 257);
    setUpPicture(Image3, "images/voltammeter.svg", texts::tipVoltammeter);
    // The keyboard goes on from the sliders and the ammeter to the source, the switch and the
    // voltammeter, each clicked by Space or Enter.
    Image3.Access = {forms::AccessibleRole::Button, tr(texts::accessVoltammeter)};
    Image3.TabStop = true;
    Image3.TabIndex = 7;
    place(Image10, 48, 24, 20, 20);
    setUpPicture(Image10, "images/lamp.svg", "");

    place(Label1, 248, 344, 97, 25);
    setUpLabel(Label1, "Label1", texts::tipDiagnostic, windowFont(), bench::benchGrey, bench::black, 0);
    Label1.UseButtonFace = true;

    // ekran() keeps Lbl_reo at the top and sets the rheostat and its slider right under it, at
    // Lbl_reo.Height.
    place(Lbl_reo, 296, 0, 36, 22);
    setUpLabel(Lbl_reo, "Lbl_reo", texts::tipRheostatValue, times(14.25), bench::white, bench::black, 1);

    place(Image2, 232, 32, 200, 76);
    setUpPicture(Image2, "images/rheostat.svg", texts::tipRheostat);

    place(Lbl_S, 688, 160, 24, 24);
    setUpLabel(Lbl_S, compassMark(texts::compassSouth), texts::tipSouth, times(14.25), bench::benchGrey, bench::needleRed, 1);
    place(Lbl_r, 136, 32, 22, 22);
    setUpLabel(Lbl_r, "0", texts::tipInternal, times(14.25), bench::olive, bench::black, 1);
    place(Lbl_Edc, 72, 32, 25, 22);
    setUpLabel(Lbl_Edc, "0", texts::tipEmf, times(14.25), bench::olive, bench::black, 1);

    // The switch's click target; ekran() gives it Image8's rectangle and BackStyle 0, so it lies
    // over whichever switch picture shows.
    place(Lblvkl, 400, 216, 44, 52);
    Lblvkl.ToolTipText = tr(texts::tipSwitch);
    Lblvkl.UseButtonFace = true;
    Lblvkl.TabStop = true;
    Lblvkl.TabIndex = 6;

    place(Image1, 8, 5, 200, 96);
    setUpPicture(Image1, "images/source.svg", texts::tipSource);
    Image1.TabStop = true;
    Image1.TabIndex = 5;
    // Only one switch picture shows at a time: ekran() shows Image8 when kluch is 1 and Image9
    // otherwise.
    place(Image9, 256, 96, 200, 130);
    setUpPicture(Image9, "images/switch-left.svg", "");
    place(Image8, 256, 216, 200, 130);
    setUpPicture(Image8, "images/switch-right.svg", "");

    place(Lbl_N, 688, 104, 24, 24);
    setUpLabel(Lbl_N, compassMark(texts::compassNorth), texts::tipNorth, times(14.25), bench::benchGrey, bench::needleBlue, 2);

    // The compass dial is read after the voltammeter.
    AccessibleCompass.TabStop = true;
    AccessibleCompass.TabIndex = 8;

    mnuFile.Caption = tr(texts::menuFile);
    mnuFileSpravka1.Caption = tr(texts::menuReference);
    mnuFileSpravka2.Caption = tr(texts::menuGalvanometer);
    mnuFileSpravka3.Caption = tr(texts::menuSlideWire);
    // A caption of "-" makes the item a separator line in the menu.
    mnuHelpSep1.Caption = "-";
    mnuFilesHistory.Caption = tr(texts::menuWheatstone);
    mnuFileSep2.Caption = "-";
    mnuFilePlace.Caption = tr(texts::menuPlace);
    mnuFileSep3.Caption = "-";
    mnuFileJournal.Caption = tr(texts::menuJournal);
    mnuFileJournal.Shortcut = "Ctrl+J";
    // The journal opens by either shortcut, and with ShortcutEverywhere set; recording has only
    // Ctrl+R.
    mnuFileJournal.SecondShortcut = "F6";
    mnuFileJournal.ShortcutEverywhere = true;
    mnuFileRecord.Caption = tr(texts::menuRecord);
    mnuFileRecord.Shortcut = "Ctrl+R";
    mnuHelp.Caption = tr(texts::menuHelp);
    mnuHelpInstruction.Caption = tr(texts::menuInstruction);
    mnuHelpUprav.Caption = tr(texts::menuControls);
    mnuHelpSep2.Caption = "-";
    mnuHelpAvtors.Caption = tr(texts::menuAuthors);
    mnuHelpAbout.Caption = tr(texts::menuAbout);
    // The message boxes' buttons and the toolkit's own dialogs, in the bench's language too.
    forms::setButtonCaptions({tr(texts::buttonOk), tr(texts::buttonYes), tr(texts::buttonNo), tr(texts::buttonCancel)});
    forms::setProgramLanguage(texts::languageCode(texts::language()));

    // Both surfaces start in their background colours.
    Cls();
    // Cleared before opisanie() so the window surface and the ammeter start blank in their back
    // colours.
    Picture_A.Cls();
    opisanie();
}

// QueryUnload hands Form_Unload the cancel flag by reference, so the handler can keep the program
// running; menu items not named here take no Click from this routine.
void Form1::connectHandlers()
{
    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    QueryUnload = [this](std::int16_t& cancel) { Form_Unload(cancel); };
    Image1.Click = [this] { Image1_Click(); };
    Lblvkl.Click = [this] { Lblvkl_Click(); };
    Image3.Click = [this] { Image3_Click(); };
    HScroll1.Change = [this] { HScroll1_Change(); };
    HScroll2.Change = [this] { HScroll2_Change(); };
    HScroll3.Change = [this] { HScroll3_Change(); };
    HScroll4.Change = [this] { HScroll4_Change(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    mnuFileSpravka1.Click = [this] { mnuFileSpravka1_Click(); };
    mnuHelpInstruction.Click = [this] { mnuHelpInstruction_Click(); };
    mnuHelpUprav.Click = [this] { mnuHelpUprav_Click(); };
    mnuHelpAvtors.Click = [this] { mnuHelpAvtors_Click(); };
    mnuHelpAbout.Click = [this] { mnuHelpAbout_Click(); };
    mnuFileJournal.Click = [this] { mnuFileJournal_Click(); };
    mnuFileRecord.Click = [this] { mnuFileRecord_Click(); };
}

// Qualified as ::Form2 because this member function of the same name hides the class; the window
// is made on the first call and kept for the bench's life, so form2Loaded() stays false until
// then.
Form2& Form1::Form2()
{
    if (!form2_)
        form2_ = std::make_unique<::Form2>();
    return *form2_;
}
