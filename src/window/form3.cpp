// The measurement journal's window as designed, and what it shows: the table, the notes, the
// calculation when asked for and the graph of tg α against I with its line through the origin.
#include "window/form3.h"

#include "forms/files.h"
#include "forms/format.h"
#include "forms/runtime.h"
#include "journal/processing.h"
#include "window/language.h"
#include "window/texts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

using texts::filled;
using texts::tr;

namespace {

// The table's columns.
enum Column { ColNumber, ColEmf, ColInternal, ColRheostat, ColCurrent, ColAlpha1, ColAlpha2, ColMean, ColField };

void placeAt(forms::Control& control, float left, float top, float width, float height)
{
    control.Left = left;
    control.Top = top;
    control.Width = width;
    control.Height = height;
}

char separator()
{
    const std::string s = forms::decimalSeparator();
    return s.empty() ? ',' : s[0];
}

// A number as recorded, in its shortest form with the user's separator.
std::string shortest(double value)
{
    return forms::Str(journal::roundTo(value, 6));
}

} // namespace

Form3::Form3() : forms::Form(760, 560)
{
    // The design is set up before any handler is attached. setUpDesign itself calls note, and the
    // handlers below act on the controls it has just set up.
    setUpDesign();
    Grid1.CellEdited = [this](int row, int column, const std::string& text) { angleTyped(row, column, text); };
    CmdRecord.Click = [this] { record(); };
    CmdDelete.Click = [this] { deleteRow(); };
    CmdCalculation.Click = [this] { toggleCalculation(); };
    CmdOpen.Click = [this] { openJournal(); };
    CmdSave.Click = [this] { saveJournal(); };
    CmdPrint.Click = [this] { printJournal(); };
    // Each menu item gets a copy of its button's handler, so choosing from the menu and clicking
    // the button run the same method.
    mnuJournalRecord.Click = CmdRecord.Click;
    mnuJournalDelete.Click = CmdDelete.Click;
    mnuJournalCalculation.Click = CmdCalculation.Click;
    mnuJournalOpen.Click = CmdOpen.Click;
    mnuJournalSave.Click = CmdSave.Click;
    mnuJournalPrint.Click = CmdPrint.Click;
    mnuJournalClose.Click = [this] { Unload(); };
    // The table, calculation and graph are filled from the journal when the window loads.
    Load = [this] { refresh(); };
    // Laid out as it is shown, and again at every size it is given.
    Resize = [this] {
        layOut();
        // The runs are processed afresh here because the graph is drawn to PicGraph's new size,
        // which layOut has just set.
        drawGraph(journal::process(log.rows(), context_.instrument()));
    };
}

void Form3::setUpDesign()
{
    Caption = tr(texts::journalCaption);
    ScaleMode = 3;
    BackColor = forms::rgb(240, 240, 240);
    Cls();
    Icon = "images/icon.svg";
    EscapeCloses = true;
    SwapCaption = tr(texts::swapViews);
    // The smallest journal that stands beside the bench on a screen 1366 pixels wide.
    MinClientWidth = 540;
    MinClientHeight = 420;

    // The window's headings are the file's column names, except the field column, which shows its
    // own heading.
    const auto columns = csvColumns();
    std::vector<std::string> headings(columns.begin(), columns.end());
    headings[ColField] = tr(texts::headingField);
    Grid1.Headings = headings;
    // Only α1 and α2 can be typed into, which matches the check at the top of angleTyped.
    Grid1.EditableColumns = {false, false, false, false, false, true, true, false, false};
    Grid1.Access = {forms::AccessibleRole::None, tr(texts::journalTable)};
    // Tab order runs from the table (0), through the six buttons (1 to 6), to the graph (7) and
    // the calculation (8), counted by tab below.
    Grid1.TabIndex = 0;

    LblNote.BackStyle = 0;
    LblNote.ForeColor = forms::rgb(160, 0, 0);
    LblNote.LabelFont = forms::Font{"", 9};
    note("");

    struct Button {
        forms::CommandButton& button;
        const char* caption;
        float width;
    };
    // These widths also decide how layOut wraps the buttons into rows.
    const Button buttons[] = {{CmdRecord, texts::journalRecord, 160},         {CmdDelete, texts::journalDelete, 120},
                              {CmdCalculation, texts::journalShowCalculation, 130}, {CmdOpen, texts::journalOpen, 105},
                              {CmdSave, texts::journalSave, 110},             {CmdPrint, texts::journalPrint, 94}};
    int tab = 1;
    for (const Button& b : buttons) {
        b.button.Width = b.width;
        b.button.Height = 28;
        b.button.Caption = tr(b.caption);
        b.button.TabIndex = tab++;
    }
    // The tooltip names the same shortcut that mnuJournalRecord is given below.
    CmdRecord.ToolTipText = "Ctrl+R";

    PicGraph.BackColor = forms::rgb(255, 255, 255);
    PicGraph.Access = {forms::AccessibleRole::Picture, tr(texts::journalGraph)};
    PicGraph.TabIndex = tab++;
    TxtCalculation.Locked = true;
    TxtCalculation.Subscripts = true;
    TxtCalculation.Access = {forms::AccessibleRole::Text, tr(texts::journalCalculation)};
    TxtCalculation.TabIndex = tab++;

    mnuJournal.Caption = tr(texts::journalMenu);
    mnuJournalRecord.Caption = tr(texts::journalRecord);
    mnuJournalRecord.Shortcut = "Ctrl+R";
    mnuJournalDelete.Caption = tr(texts::journalDelete);
    mnuJournalCalculation.Caption = tr(texts::journalShowCalculation);
    mnuJournalOpen.Caption = tr(texts::journalOpen);
    mnuJournalOpen.Shortcut = "Ctrl+O";
    mnuJournalSave.Caption = tr(texts::journalSave);
    mnuJournalSave.Shortcut = "Ctrl+S";
    mnuJournalPrint.Caption = tr(texts::journalPrint);
    mnuJournalPrint.Shortcut = "Ctrl+P";
    mnuJournalClose.Caption = tr(texts::journalClose);
}

// The table's columns as the file names them, which files saved before keep.
std::array<std::string, 9> Form3::csvColumns()
{
    return {tr(texts::columnNumber),    tr(texts::columnEmf),     tr(texts::columnInternal),
            tr(texts::columnRheostat),  tr(texts::columnCurrent), tr(texts::columnAlpha1),
            tr(texts::columnAlpha2),    tr(texts::columnMeanAngle), tr(texts::columnField)};
}

// Lays the journal out for its window's size: the table on top takes what the rest leaves; under
// it the note and the buttons, in as many rows as the width needs; at the foot the graph and the
// calculation, side by side from 700 pixels wide, one above the other below that.
void Form3::layOut()
{
    constexpr float margin = 8, gap = 4, noteHeight = 20, buttonGap = 5, rowStep = 32;
    const float width = ScaleWidth();
    const float height = ScaleHeight();
    // Clamped at zero so a very narrow window never gives controls a negative width.
    const float inner = std::max(0.0F, width - 2 * margin);

    forms::CommandButton* const buttons[] = {&CmdRecord, &CmdDelete, &CmdCalculation, &CmdOpen, &CmdSave, &CmdPrint};
    // Each button as far left in its row as the buttons before it leave room.
    std::array<float, std::size(buttons)> leftOf{}, rowOf{};
    float left = margin;
    int rows = 1;
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        // A button that would pass the right edge starts a new row, unless it is already first in
        // its row. For example, at width 540 the right edge is 532: Open would end at 433+105=538,
        // so it starts row 2 at 8, with Save and Print after it.
        if (left > margin && left + buttons[i]->Width > margin + inner) {
            left = margin;
            ++rows;
        }
        leftOf[i] = left;
        rowOf[i] = float(rows - 1);
        left += buttons[i]->Width + buttonGap;
    }
    // Each extra row adds rowStep, and the last row is one button (28) high; two rows give
    // 32+28=60.
    const float buttonsHeight = (rows - 1) * rowStep + 28;
    const bool sideBySide = width >= 700;
    // The room is the height left for the table, graph and calculation. At 540×420 with two button
    // rows it is 420−112=308.
    const float room = std::max(0.0F, height - (margin + gap + noteHeight + gap + buttonsHeight + 2 * margin));
    float gridHeight = 0, graphHeight = 0, calculationHeight = 0;
    if (sideBySide) {
        // Each foot panel takes 45% of the room but at least 284, and never more than 60%. For
        // room 600 that is max(284,270)=284, capped at 360, which leaves the table 316.
        graphHeight = calculationHeight = std::min(std::max(284.0F, room * 0.45F), room * 0.6F);
        gridHeight = room - graphHeight;
    } else {
        // A third of the room each, and at least a hundred pixels while the table keeps four rows.
        const float share = std::max((room - margin) * 0.3F, std::min(100.0F, (room - margin - 96) / 2));
        graphHeight = calculationHeight = std::min(260.0F, share);
        gridHeight = room - margin - graphHeight - calculationHeight;
    }
    // The table's top and the note's top below it both use the clamped height, so the controls
    // below never climb over the table.
    placeAt(Grid1, margin, margin, inner, std::max(0.0F, gridHeight));
    const float noteTop = margin + std::max(0.0F, gridHeight) + gap;
    placeAt(LblNote, margin, noteTop, inner, noteHeight);
    const float buttonsTop = noteTop + noteHeight + gap;
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        buttons[i]->Left = leftOf[i];
        buttons[i]->Top = buttonsTop + rowOf[i] * rowStep;
    }
    const float footTop = buttonsTop + buttonsHeight + margin;
    if (sideBySide) {
        // The graph takes just over half the width left after the middle margin, rounded to whole
        // units; the calculation gets the rest. At width 760: 736×0.505=371.68, so 372 for the
        // graph and 744−372−8=364 for the calculation.
        const float graphWidth = std::round((inner - margin) * 0.505F);
        placeAt(PicGraph, margin, footTop, graphWidth, graphHeight);
        placeAt(TxtCalculation, margin + graphWidth + margin, footTop, inner - graphWidth - margin, calculationHeight);
    } else {
        placeAt(PicGraph, margin, footTop, inner, graphHeight);
        placeAt(TxtCalculation, margin, footTop + graphHeight + margin, inner, calculationHeight);
    }
}

// The note beside the table, also given to assistive technology as the label's name, so
// that a screen reader hears a refusal when it comes.
void Form3::note(const std::string& text)
{
    // The caption and the accessible name are kept equal, and note("") clears both.
    LblNote.Caption = text;
    LblNote.Access = {forms::AccessibleRole::Text, text};
}

void Form3::record()
{
    // An unset benchReading is treated like a source that is off.
    const auto reading = benchReading ? benchReading() : std::nullopt;
    if (!reading) {
        note(tr(texts::noteSourceOff));
        return;
    }
    // add returns the new row's index from zero, and the note shows it counted from one.
    const std::size_t row = log.add(*reading);
    note(filled(tr(texts::noteRecorded), {std::to_string(row + 1)}));
    refresh();
    // The cell is chosen only after refresh has rebuilt the grid, so that the new row exists. The
    // cursor lands on α1, ready for the first angle.
    Grid1.setCurrentCell(int(row), ColAlpha1);
}

void Form3::deleteRow()
{
    // A negative row means none is current; a row past the journal's end is refused the same way.
    const int row = Grid1.currentRow();
    if (row < 0 || row >= int(log.size())) {
        note(tr(texts::noteNoRowChosen));
        return;
    }
    log.remove(std::size_t(row));
    note("");
    refresh();
}

void Form3::toggleCalculation()
{
    calculationShown_ = !calculationShown_;
    // The caption names the next action: Hide while the calculation is shown, Show while it is
    // hidden.
    const char* caption = calculationShown_ ? texts::journalHideCalculation : texts::journalShowCalculation;
    CmdCalculation.Caption = tr(caption);
    refresh();
}

void Form3::angleTyped(int row, int column, const std::string& text)
{
    // Edits in any other column are ignored.
    if (column != ColAlpha1 && column != ColAlpha2)
        return;
    // The angle is numbered 1 or 2 by its column; setAngle gets the raw text and reports any error
    // back.
    const journal::AngleError error = log.setAngle(std::size_t(row), column == ColAlpha1 ? 1 : 2, text);
    // The message uses the heading as the window shows it, so the student sees the same column
    // name.
    const std::string name = Grid1.Headings.get()[std::size_t(column)];
    switch (error) {
    case journal::AngleError::None: note(""); break;
    case journal::AngleError::NotANumber:
        note(filled(tr(texts::noteNotANumber), {std::to_string(row + 1), name}));
        break;
    case journal::AngleError::OutOfRange:
        note(filled(tr(texts::noteOutOfRange), {std::to_string(row + 1), name}));
        break;
    }
    // The table is rebuilt from the log after every edit, whatever the outcome, so it shows what
    // the log holds.
    refresh();
}

void Form3::refresh()
{
    // The runs are processed once, and that one result feeds the computed columns, the calculation
    // text and the graph.
    const journal::Processing p = journal::process(log.rows(), context_.instrument());
    const char sep = separator();
    std::vector<std::vector<std::string>> cells;
    for (std::size_t i = 0; i < log.size(); ++i) {
        const journal::Row& row = log.rows()[i];
        // p.runs is read at the same index as log.rows(), one result per row.
        const journal::RunResult& run = p.runs[i];
        auto angle = [](const std::optional<double>& a) { return a ? shortest(*a) : std::string{}; };
        std::vector<std::string> line{std::to_string(i + 1),
                                      shortest(row.reading.emf),
                                      shortest(row.reading.internalResistance),
                                      shortest(row.reading.rheostat),
                                      journal::fixed(row.reading.current, context_.currentDecimals, sep),
                                      angle(row.alpha1),
                                      angle(row.alpha2),
                                      "",
                                      ""};
        // The mean and the field columns stay empty while the calculation is hidden, even when
        // they can be computed.
        if (calculationShown_) {
            if (run.meanAngle)
                line[ColMean] = shortest(journal::roundTo(*run.meanAngle, 2));
            if (run.field)
                line[ColField] = journal::fixed(*run.field, run.fieldDecimals, sep);
        }
        cells.push_back(std::move(line));
    }
    Grid1.Cells = cells;
    TxtCalculation.Text = calculationShown_ ? calculationText(p) : tr(texts::calculationHidden);
    drawGraph(p);
    forms::SetUnsavedWork(log.unsaved());
    // The draft copy is brought up to date after every change to the rows or the context.
    keepDraft();
}

void Form3::setContext(const journal::Context& context)
{
    context_ = context;
    refresh();
}

std::string Form3::placeText() const
{
    const journal::Place& place = context_.place;
    // A place without coordinates is shown by its name alone.
    if (!place.coordinates)
        return place.name;
    const char sep = separator();
    const double latitude = place.coordinates->latitude;
    const double longitude = place.coordinates->longitude;
    // The hemisphere text is chosen by the signs, and zero counts as north or east. The numbers
    // are printed as absolute values to four decimals: −33.8688 and 151.2093 become the south-east
    // format with 33.8688 and 151.2093.
    const char* format = latitude >= 0 ? (longitude >= 0 ? texts::placeNorthEast : texts::placeNorthWest)
                                       : (longitude >= 0 ? texts::placeSouthEast : texts::placeSouthWest);
    return place.name + " ("
           + filled(tr(format), {journal::fixed(std::fabs(latitude), 4, sep), journal::fixed(std::fabs(longitude), 4, sep)})
           + ")";
}

std::string Form3::calculationText(const journal::Processing& p) const
{
    const char sep = separator();
    using journal::decimalsFor;
    using journal::fixed;
    const journal::Instrument instrument = context_.instrument();
    std::string text = filled(tr(texts::calculationConstant),
                              {shortest(instrument.k), shortest(instrument.currentError), shortest(instrument.angleError)})
                       + "\n";
    // The left-out runs are joined with commas, so runs 2 and 5 read "2, 5".
    if (!p.leftOut.empty()) {
        std::string runs;
        for (int run : p.leftOut)
            runs += (runs.empty() ? "" : ", ") + std::to_string(run);
        text += filled(tr(texts::calculationLeftOut), runs) + "\n";
    }
    // With too few runs only the count is reported, after the constants and any runs left out.
    if (!p.enough())
        return text + filled(tr(texts::calculationMissing), {std::to_string(p.count)});
    // Intermediate values to two significant figures (none for a zero: equal runs scatter by
    // nothing), the mean to a hundredth.
    auto two = [sep](double v) { return v == 0 ? std::string("0") : fixed(v, std::max(decimalsFor(v, 2), 0), sep); };
    text += filled(tr(texts::calculationRuns), {std::to_string(p.count)}) + "\n";
    text += filled(tr(texts::calculationMean), {fixed(p.mean, 2, sep)}) + "\n";
    text += filled(tr(texts::calculationDeviation), {two(p.deviation)}) + "\n";
    text += filled(tr(texts::calculationRandom), {fixed(p.t, 2, sep), two(p.deviation), two(p.randomError), std::to_string(p.count)})
            + "\n";
    text += filled(tr(texts::calculationInstrument),
                   {two(p.instrumentError), fixed(p.typicalCurrent, context_.currentDecimals, sep), fixed(p.typicalAngle, 1, sep)})
            + "\n";
    text += filled(tr(texts::calculationTotal), {two(p.totalError)}) + "\n\n";
    // Without a result, the advice follows the trouble found; any trouble other than the two named
    // gets the advice for scattered runs.
    if (!p.hasResult()) {
        const char* advice = p.trouble == journal::Trouble::NearRightAngle ? texts::troubleNearRightAngle
                             : p.trouble == journal::Trouble::SmallAngles  ? texts::troubleSmallAngles
                                                                           : texts::troubleScattered;
        return text + filled(tr(texts::calculationNoResult), {two(p.totalError), two(p.mean)}) + "\n" + tr(advice);
    }
    const journal::RoundedResult& r = p.result;
    // The mean and its error share the result's decimals, and the confidence level is printed as
    // 0.95.
    text += filled(tr(texts::calculationResult), {fixed(r.mean, r.decimals, sep), fixed(r.error, r.decimals, sep),
                                                  fixed(r.relativePercent, r.relativeDecimals, sep), fixed(0.95, 2, sep)});
    // The slope line appears only when both the fitted slope and the field from it exist.
    if (p.slope && p.fitField)
        text += "\n"
                + filled(tr(texts::calculationSlope), {fixed(*p.slope, 4, sep), fixed(*p.fitField, r.decimals, sep)});
    return text;
}

std::string Form3::dateText(std::time_t when, bool withTime)
{
    std::tm local{};
    // The moment is shown in local time; localtime_r fills local without touching shared state.
    localtime_r(&when, &local);
    char text[32];
    const bool russian = texts::language() == texts::Language::Russian;
    // Russian dates run day.month.year and others year-month-day, each with the hour and minute
    // appended when asked.
    const char* format = russian ? (withTime ? "%d.%m.%Y %H:%M" : "%d.%m.%Y") : (withTime ? "%Y-%m-%d %H:%M" : "%Y-%m-%d");
    // The longest format gives 16 characters, well within the 32-byte buffer.
    std::strftime(text, sizeof text, format, &local);
    return text;
}

std::string Form3::today() const
{
    // The date alone, with no time of day; it dates the CSV document and the printed report.
    return dateText(std::time(nullptr), false);
}
