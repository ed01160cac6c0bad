// Files and paper the user chooses: saving a text under a name the user picks, opening a text
// the user picks, and printing a report on the printer the user picks. Each passes through one
// replaceable function, which the front end sets at start-up and tests replace to answer and
// record; none is there until then.
#pragma once

#include <functional>
#include <string>

namespace forms {

enum class FileOutcome { Done, Cancelled, Failed };

// Asks where to save `content` (UTF-8), suggesting `suggestedName`, and writes it there.
// `filter` names the kind of file as a file dialog shows it: "CSV (*.csv)".
FileOutcome SaveTextFile(const std::string& title, const std::string& suggestedName, const std::string& filter,
                         const std::string& content);
using SaveFunction = std::function<FileOutcome(const std::string& title, const std::string& suggestedName,
                                               const std::string& filter, const std::string& content)>;
void setSaveFunction(SaveFunction function);

// Asks which file to open and reads it whole into `content`. A file larger than this is not a
// text the program reads: opening it fails.
constexpr long largestTextFile = 4 << 20;
FileOutcome OpenTextFile(const std::string& title, const std::string& filter, std::string& content);
using OpenFileFunction = std::function<FileOutcome(const std::string& title, const std::string& filter,
                                                   std::string& content)>;
void setOpenFileFunction(OpenFileFunction function);

// Asks which printer (or a PDF file) and prints a report: `html` (a small subset: headings,
// paragraphs, tables, a page break before an element by `style="page-break-before: always"`),
// in which an <svg> element with its width and height in points is a picture drawn as vector
// shapes at the printer's resolution.
FileOutcome PrintReport(const std::string& title, const std::string& html);
using PrintFunction = std::function<FileOutcome(const std::string& title, const std::string& html)>;
void setPrintFunction(PrintFunction function);

// Says whether the program holds work the user has not saved. A desktop window asks about it as
// it closes; the page has the browser warn before the page is left or reloaded.
void SetUnsavedWork(bool unsaved);
using UnsavedWorkFunction = std::function<void(bool unsaved)>;
void setUnsavedWorkFunction(UnsavedWorkFunction function);

} // namespace forms
