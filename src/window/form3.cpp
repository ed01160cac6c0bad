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
#include <cmath>
#include <ctime>
#include <numbers>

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

// A round step for an axis of `span`: 1, 2 or 5 times a power of ten, about five to the axis.
double axisStep(double span)
{
    const double rough = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough)
            return factor * power;
    return 10 * power;
}

constexpr forms::Color graphInk = forms::rgb(0, 0, 0);
constexpr forms::Color gridInk = forms::rgb(210, 210, 210);
constexpr forms::Color pointInk = forms::rgb(0, 70, 200);
constexpr forms::Color lineInk = forms::rgb(200, 30, 30);

} // namespace

Form3::Form3() : forms::Form(760, 560)
{
    setUpDesign();
    Grid1.CellEdited = [this](int row, int column, const std::string& text) { angleTyped(row, column, text); };
    CmdRecord.Click = [this] { record(); };
    CmdDelete.Click = [this] { deleteRow(); };
    CmdCalculation.Click = [this] { toggleCalculation(); };
    CmdOpen.Click = [this] { openJournal(); };
    CmdSave.Click = [this] { saveJournal(); };
    CmdPrint.Click = [this] { printJournal(); };
    mnuJournalRecord.Click = CmdRecord.Click;
    mnuJournalDelete.Click = CmdDelete.Click;
    mnuJournalCalculation.Click = CmdCalculation.Click;
    mnuJournalOpen.Click = CmdOpen.Click;
    mnuJournalSave.Click = CmdSave.Click;
    mnuJournalPrint.Click = CmdPrint.Click;
    mnuJournalClose.Click = [this] { Unload(); };
    Load = [this] {
        // Fixed in size once the menu bar has taken its room above the client area.
        BorderStyle = 1;
        refresh();
    };
}

void Form3::setUpDesign()
{
    Caption = tr(texts::journalCaption);
    MaxButton = false;
    ScaleMode = 3;
    BackColor = forms::rgb(240, 240, 240);
    Cls();
    Icon = "images/icon.svg";
    EscapeCloses = true;

    placeAt(Grid1, 8, 8, 744, 196);
    Grid1.Headings = {tr(texts::columnNumber), tr(texts::columnEmf),      tr(texts::columnInternal),
                      tr(texts::columnRheostat), tr(texts::columnCurrent), tr(texts::columnAlpha1),
                      tr(texts::columnAlpha2), tr(texts::columnMeanAngle), tr(texts::columnField)};
    Grid1.EditableColumns = {false, false, false, false, false, true, true, false, false};
    Grid1.Access = {forms::AccessibleRole::None, tr(texts::journalTable)};
    Grid1.TabIndex = 0;

    placeAt(LblNote, 8, 208, 744, 20);
    LblNote.BackStyle = 0;
    LblNote.ForeColor = forms::rgb(160, 0, 0);
    LblNote.LabelFont = forms::Font{"", 9};
    note("");

    struct Button {
        forms::CommandButton& button;
        const char* caption;
        float width;
    };
    const Button buttons[] = {{CmdRecord, texts::journalRecord, 160},         {CmdDelete, texts::journalDelete, 120},
                              {CmdCalculation, texts::journalShowCalculation, 130}, {CmdOpen, texts::journalOpen, 105},
                              {CmdSave, texts::journalSave, 110},             {CmdPrint, texts::journalPrint, 94}};
    float left = 8;
    int tab = 1;
    for (const Button& b : buttons) {
        placeAt(b.button, left, 232, b.width, 28);
        b.button.Caption = tr(b.caption);
        b.button.TabIndex = tab++;
        left += b.width + 5;
    }
    CmdRecord.ToolTipText = "Ctrl+R";

    placeAt(PicGraph, 8, 268, 372, 284);
    PicGraph.BackColor = forms::rgb(255, 255, 255);
    PicGraph.Access = {forms::AccessibleRole::Picture, tr(texts::journalGraph)};
    PicGraph.TabIndex = tab++;
    placeAt(TxtCalculation, 388, 268, 364, 284);
    TxtCalculation.Locked = true;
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

// The note beside the table, also given to assistive technology as the label's name, so
// that a screen reader hears a refusal when it comes.
void Form3::note(const std::string& text)
{
    LblNote.Caption = text;
    LblNote.Access = {forms::AccessibleRole::Text, text};
}

void Form3::record()
{
    const auto reading = benchReading ? benchReading() : std::nullopt;
    if (!reading) {
        note(tr(texts::noteSourceOff));
        return;
    }
    const std::size_t row = log.add(*reading);
    note(filled(tr(texts::noteRecorded), {std::to_string(row + 1)}));
    refresh();
    Grid1.setCurrentCell(int(row), ColAlpha1);
}

void Form3::deleteRow()
{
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
    const char* caption = calculationShown_ ? texts::journalHideCalculation : texts::journalShowCalculation;
    CmdCalculation.Caption = tr(caption);
    refresh();
}

void Form3::angleTyped(int row, int column, const std::string& text)
{
    if (column != ColAlpha1 && column != ColAlpha2)
        return;
    const journal::AngleError error = log.setAngle(std::size_t(row), column == ColAlpha1 ? 1 : 2, text);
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
    refresh();
}

void Form3::refresh()
{
    const journal::Processing p = journal::process(log.rows(), context_.instrument());
    const char sep = separator();
    std::vector<std::vector<std::string>> cells;
    for (std::size_t i = 0; i < log.size(); ++i) {
        const journal::Row& row = log.rows()[i];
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
    if (!place.coordinates)
        return place.name;
    const char sep = separator();
    const double latitude = place.coordinates->latitude;
    const double longitude = place.coordinates->longitude;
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
    if (!p.leftOut.empty()) {
        std::string runs;
        for (int run : p.leftOut)
            runs += (runs.empty() ? "" : ", ") + std::to_string(run);
        text += filled(tr(texts::calculationLeftOut), runs) + "\n";
    }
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
    if (!p.hasResult()) {
        const char* advice = p.trouble == journal::Trouble::NearRightAngle ? texts::troubleNearRightAngle
                             : p.trouble == journal::Trouble::SmallAngles  ? texts::troubleSmallAngles
                                                                           : texts::troubleScattered;
        return text + filled(tr(texts::calculationNoResult), {two(p.totalError), two(p.mean)}) + "\n" + tr(advice);
    }
    const journal::RoundedResult& r = p.result;
    text += filled(tr(texts::calculationResult), {fixed(r.mean, r.decimals, sep), fixed(r.error, r.decimals, sep),
                                                  fixed(r.relativePercent, r.relativeDecimals, sep), fixed(0.95, 2, sep)});
    if (p.slope && p.fitField)
        text += "\n"
                + filled(tr(texts::calculationSlope), {fixed(*p.slope, 4, sep), fixed(*p.fitField, r.decimals, sep)});
    return text;
}

// The graph: tg α_ср against I, each run that gives a field a point; with the calculation
// shown, the least-squares line through the origin.
void Form3::drawGraph(const journal::Processing& p)
{
    forms::PictureBox& g = PicGraph;
    g.AutoRedraw = true;
    g.Cls();
    const float width = g.ScaleWidth();
    const float height = g.ScaleHeight();
    const float left = 46, right = width - 22, top = 18, bottom = height - 34;

    std::vector<std::pair<double, double>> points;
    for (std::size_t i = 0; i < log.size(); ++i)
        if (p.runs[i].field)
            points.emplace_back(log.rows()[i].reading.current,
                                std::tan(*p.runs[i].meanAngle * std::numbers::pi / 180.0));
    double xMax = 0.1, yMax = 0.5;
    for (const auto& [x, y] : points) {
        xMax = std::max(xMax, x);
        yMax = std::max(yMax, y);
    }
    const double xStep = axisStep(xMax), yStep = axisStep(yMax);
    xMax = std::ceil(xMax / xStep - 1e-9) * xStep;
    yMax = std::ceil(yMax / yStep - 1e-9) * yStep;
    auto px = [&](double x) { return float(left + (right - left) * x / xMax); };
    auto py = [&](double y) { return float(bottom - (bottom - top) * y / yMax); };

    const char sep = separator();
    g.SurfaceFont = forms::Font{"", 8};
    g.ForeColor = graphInk;
    g.DrawWidth = 1;
    for (int i = 0; i * xStep <= xMax + 1e-9; ++i) {
        const double x = i * xStep;
        if (i > 0)
            g.Line(px(x), top, px(x), bottom, gridInk);
        g.Line(px(x), bottom, px(x), bottom + 4, graphInk);
        g.CurrentX = px(x) - 10;
        g.CurrentY = bottom + 5;
        g.Print(journal::fixed(x, std::max(0, journal::decimalsFor(xStep, 1)), sep));
    }
    for (int i = 0; i * yStep <= yMax + 1e-9; ++i) {
        const double y = i * yStep;
        if (i > 0)
            g.Line(left, py(y), right, py(y), gridInk);
        g.Line(left - 4, py(y), left, py(y), graphInk);
        g.CurrentX = 4;
        g.CurrentY = py(y) - 7;
        g.Print(journal::fixed(y, std::max(0, journal::decimalsFor(yStep, 1)), sep));
    }
    g.Line(left, bottom, right, bottom, graphInk);
    g.Line(left, bottom, left, top, graphInk);
    g.CurrentX = right - 30;
    g.CurrentY = bottom + 18;
    g.Print(tr(texts::graphCurrentAxis));
    // The vertical axis's name beside its top, clear of the numbers under it.
    g.CurrentX = left + 6;
    g.CurrentY = 1;
    g.Print(tr(texts::graphTangentAxis));

    if (calculationShown_ && p.slope && *p.slope > 0) {
        const double xEnd = std::min(xMax, yMax / *p.slope);
        g.DrawWidth = 2;
        g.Line(px(0), py(0), px(xEnd), py(*p.slope * xEnd), lineInk);
    }
    g.DrawWidth = 1;
    g.FillStyle = 0;
    g.FillColor = pointInk;
    for (const auto& [x, y] : points)
        g.Circle(px(x), py(y), 3.5, pointInk);
    g.FillStyle = 1;
}

std::string Form3::dateText(std::time_t when, bool withTime)
{
    std::tm local{};
    localtime_r(&when, &local);
    char text[32];
    const bool russian = texts::language() == texts::Language::Russian;
    const char* format = russian ? (withTime ? "%d.%m.%Y %H:%M" : "%d.%m.%Y") : (withTime ? "%Y-%m-%d %H:%M" : "%Y-%m-%d");
    std::strftime(text, sizeof text, format, &local);
    return text;
}

std::string Form3::today() const
{
    return dateText(std::time(nullptr), false);
}
