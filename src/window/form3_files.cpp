// The journal's file and paper: saving and opening the CSV file, the unsaved rows' question
// before the program ends or the place changes, the draft kept of unsaved rows, and the printed
// one-page report.
#include "window/form3.h"

#include "forms/files.h"
#include "forms/runtime.h"
#include "forms/typeset.h"
#include "journal/csv.h"
#include "journal/draft.h"
#include "window/language.h"
#include "window/texts.h"

#include <cmath>

using texts::tr;

namespace {

journal::CsvStyle fileStyle()
{
    return texts::language() == texts::Language::Russian ? journal::russianCsv : journal::englishCsv;
}

// Text for an HTML page: the markup's own characters written out.
std::string escaped(const std::string& text)
{
    return forms::htmlText(text);
}

// Two places are one where their coordinates agree to the file's four decimals; the
// laboratory has none.
bool samePlace(const journal::Place& a, const journal::Place& b)
{
    if (!a.coordinates || !b.coordinates)
        return !a.coordinates && !b.coordinates;
    return std::fabs(a.coordinates->latitude - b.coordinates->latitude) < 5e-5
           && std::fabs(a.coordinates->longitude - b.coordinates->longitude) < 5e-5;
}

} // namespace

journal::Document Form3::document() const
{
    return {context_.place, today(), log.rows()};
}

std::string Form3::csvText() const
{
    const journal::CsvLabels labels{tr(texts::filePlace), tr(texts::fileDate), csvColumns()};
    return journal::writeCsv(document(), context_.instrument(), fileStyle(), labels);
}

bool Form3::saveJournal()
{
    const forms::FileResult saved =
        forms::SaveTextFile(tr(texts::saveTitle), tr(texts::fileName), tr(texts::fileFilter), csvText());
    switch (saved.outcome) {
    case forms::FileOutcome::Done:
        log.markSaved();
        refresh();
        return true;
    case forms::FileOutcome::Cancelled: return false;
    default:
        forms::MsgBox(texts::filled(tr(texts::fileNotSaved), {saved.reason, saved.name}), forms::vbOKOnly,
                      tr(texts::fileErrorTitle));
        return false;
    }
}

void Form3::openJournal()
{
    if (!mayDiscardRows())
        return;
    std::string content;
    const forms::FileResult opened =
        forms::OpenTextFile(tr(texts::openTitle), tr(texts::fileFilter), content, journal::largestFileSize);
    switch (opened.outcome) {
    case forms::FileOutcome::Done: break;
    case forms::FileOutcome::Cancelled: return;
    case forms::FileOutcome::TooLarge:
        forms::MsgBox(tr(texts::fileTooLarge), forms::vbOKOnly, tr(texts::fileErrorTitle));
        return;
    case forms::FileOutcome::Failed:
        forms::MsgBox(texts::filled(tr(texts::fileNotRead), opened.reason), forms::vbOKOnly, tr(texts::fileErrorTitle));
        return;
    }
    const journal::CsvRead read = journal::readCsv(content);
    if (!read.document) {
        using Kind = journal::CsvError::Kind;
        std::string message;
        switch (read.error.kind) {
        case Kind::TooLarge: message = tr(texts::fileTooLarge); break;
        case Kind::NotText: message = tr(texts::fileNotText); break;
        case Kind::NotJournal: message = texts::filled(tr(texts::fileNotJournal), std::to_string(read.error.line)); break;
        default:
            message = texts::filled(tr(texts::fileDamaged), {std::to_string(read.error.line), std::to_string(read.error.run)});
            break;
        }
        forms::MsgBox(message, forms::vbOKOnly, tr(texts::fileErrorTitle));
        return;
    }
    takeDocument(*read.document, true);
}

void Form3::recover(const journal::Document& document)
{
    takeDocument(document, false);
}

void Form3::takeDocument(const journal::Document& document, bool saved)
{
    const bool moved = !samePlace(document.place, context_.place);
    log.replace(document.rows);
    if (!saved)
        log.markUnsaved();
    // The bench goes where the runs were taken, and gives the journal its context anew.
    if (moved && movePlace)
        movePlace(document.place);
    note(moved ? texts::filled(tr(texts::noteBenchMoved), placeText()) : std::string{});
    refresh();
}

bool Form3::mayDiscardRows()
{
    if (!log.unsaved())
        return true;
    switch (forms::MsgBox(tr(texts::unsavedQuestion), forms::vbYesNoCancel, tr(texts::unsavedTitle))) {
    case forms::vbYes: return saveJournal();
    case forms::vbNo: return true;
    default: return false;
    }
}

bool Form3::mayChangePlace(const std::string& newPlace)
{
    if (log.size() == 0)
        return true;
    const std::string& oldPlace = context_.place.name;
    if (log.unsaved()) {
        switch (forms::MsgBox(texts::filled(tr(texts::placeChangeUnsaved), {oldPlace, newPlace}), forms::vbYesNoCancel,
                              tr(texts::placeChangeTitle))) {
        case forms::vbYes:
            if (!saveJournal())
                return false;
            break;
        case forms::vbNo: break;
        default: return false;
        }
    } else if (forms::MsgBox(texts::filled(tr(texts::placeChangeSaved), {oldPlace, newPlace}), forms::vbYesNo,
                             tr(texts::placeChangeTitle))
               != forms::vbYes) {
        return false;
    }
    startNew();
    return true;
}

void Form3::startNew()
{
    log.replace({});
    note("");
    refresh();
}

void Form3::keepDraft()
{
    if (!log.unsaved()) {
        forgetDraft();
        return;
    }
    const std::string csv = csvText();
    if (csv == draft_)
        return;
    draft_ = csv;
    forms::KeepDraft(journal::draftText(std::int64_t(std::time(nullptr)), csv));
}

void Form3::forgetDraft()
{
    if (draft_.empty())
        return;
    draft_.clear();
    forms::KeepDraft("");
}

// The report's pages: one up to twelve runs, the table, the graph, the calculation, the result and
// the name line on it. Beyond that the table goes on over as many pages as it needs, its head on
// each, and the last page takes its last rows (at least a few) with the graph and the rest, so
// that a result never stands alone. The counts are for A4 and Letter at the report's type size.
std::vector<std::size_t> Form3::reportPages(std::size_t runs)
{
    constexpr std::size_t onePage = 12, firstPage = 28, laterPage = 32, carried = 3;
    std::vector<std::size_t> pages;
    std::size_t left = runs;
    while (left > onePage) {
        const std::size_t take = std::min(pages.empty() ? firstPage : laterPage, left - carried);
        pages.push_back(take);
        left -= take;
    }
    pages.push_back(left);
    return pages;
}

std::string Form3::reportHtml(const journal::Processing& p) const
{
    std::string html = "<h2>" + escaped(tr(texts::journalCaption)) + "</h2>";
    html += "<p>" + escaped(tr(texts::filePlace)) + ": " + escaped(placeText()) + "<br>" + escaped(tr(texts::fileDate))
            + ": " + escaped(today()) + "</p>";
    std::string head = "<thead><tr>";
    for (const std::string& heading : Grid1.Headings.get())
        head += "<th>" + forms::subscriptHtml(heading) + "</th>";
    head += "</tr></thead>";
    const auto& rows = Grid1.Cells.get();
    std::size_t next = 0;
    for (const std::size_t count : reportPages(rows.size())) {
        html += next == 0 ? "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                          : "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" style=\"page-break-before: always\">";
        html += head + "<tbody>";
        for (std::size_t end = next + count; next < end; ++next) {
            html += "<tr>";
            for (const std::string& cell : rows[next])
                html += "<td align=\"center\">" + escaped(cell) + "</td>";
            html += "</tr>";
        }
        html += "</tbody></table>";
    }
    html += "<p>" + graphSvg(p, 340, 220) + "</p>";
    html += "<p>" + forms::subscriptHtml(calculationText(p)) + "</p>";
    html += "<p><br>" + escaped(tr(texts::printNameLine)) + "</p>";
    return html;
}

void Form3::printJournal()
{
    // The report shows the whole calculation, whatever the window shows.
    const bool shown = calculationShown_;
    if (!shown)
        toggleCalculation();
    const journal::Processing p = journal::process(log.rows(), context_.instrument());
    const forms::FileOutcome outcome = forms::PrintReport(tr(texts::journalCaption), reportHtml(p));
    if (!shown)
        toggleCalculation();
    if (outcome == forms::FileOutcome::Failed)
        forms::MsgBox(tr(texts::printFailed), forms::vbOKOnly, tr(texts::fileErrorTitle));
}
