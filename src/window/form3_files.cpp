// The journal's file and paper: saving and opening the CSV file, the unsaved rows' question
// before the program ends, and the printed one-page report.
#include "window/form3.h"

#include "forms/files.h"
#include "forms/runtime.h"
#include "forms/typeset.h"
#include "journal/csv.h"
#include "window/language.h"
#include "window/texts.h"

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

} // namespace

bool Form3::saveJournal()
{
    const journal::CsvLabels labels{tr(texts::filePlace), tr(texts::fileDate), csvColumns()};
    const std::string content =
        journal::writeCsv({place, today(), log.rows()}, instrument, fileStyle(), labels);
    switch (forms::SaveTextFile(tr(texts::saveTitle), tr(texts::fileName), tr(texts::fileFilter), content)) {
    case forms::FileOutcome::Done:
        log.markSaved();
        forms::SetUnsavedWork(false);
        return true;
    case forms::FileOutcome::Cancelled: return false;
    case forms::FileOutcome::Failed:
        forms::MsgBox(tr(texts::fileNotSaved), forms::vbOKOnly, tr(texts::fileErrorTitle));
        return false;
    }
    return false;
}

void Form3::openJournal()
{
    if (!mayDiscardRows())
        return;
    std::string content;
    switch (forms::OpenTextFile(tr(texts::openTitle), tr(texts::fileFilter), content)) {
    case forms::FileOutcome::Done: break;
    case forms::FileOutcome::Cancelled: return;
    case forms::FileOutcome::Failed:
        forms::MsgBox(tr(texts::fileNotRead), forms::vbOKOnly, tr(texts::fileErrorTitle));
        return;
    }
    const journal::CsvRead read = journal::readCsv(content);
    if (!read.document) {
        using Kind = journal::CsvError::Kind;
        std::string message;
        switch (read.error.kind) {
        case Kind::NotText: message = tr(texts::fileNotText); break;
        case Kind::NotJournal: message = texts::filled(tr(texts::fileNotJournal), std::to_string(read.error.line)); break;
        default: message = texts::filled(tr(texts::fileDamaged), std::to_string(read.error.line)); break;
        }
        forms::MsgBox(message, forms::vbOKOnly, tr(texts::fileErrorTitle));
        return;
    }
    log.replace(read.document->rows);
    note("");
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
    html += "<p>" + escaped(tr(texts::filePlace)) + ": " + escaped(place) + "<br>" + escaped(tr(texts::fileDate))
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
    const journal::Processing p = journal::process(log.rows(), instrument);
    const forms::FileOutcome outcome = forms::PrintReport(tr(texts::journalCaption), reportHtml(p));
    if (!shown)
        toggleCalculation();
    if (outcome == forms::FileOutcome::Failed)
        forms::MsgBox(tr(texts::printFailed), forms::vbOKOnly, tr(texts::fileErrorTitle));
}
