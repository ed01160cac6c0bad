// Files and paper the user chooses: saving a text under a name the user picks, opening a text
// the user picks, and printing a report on the printer the user picks; and a draft of unsaved
// work kept for the program's next start. Each passes through one replaceable function, which
// the front end sets at start-up and tests replace to answer and record; none is there until
// then.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace forms {

// TooLarge: a file chosen for opening is larger than the caller reads; it is not read.
enum class FileOutcome { Done, Cancelled, Failed, TooLarge };

// What became of a file: the outcome, the file's name as the user chose it (without its
// folder), and for a failure the system's reason in words ("No space left on device").
struct FileResult {
    FileOutcome outcome = FileOutcome::Failed;
    std::string name;
    std::string reason;
};

// Asks where to save `content` (UTF-8), suggesting `suggestedName`, and writes it there, all or
// nothing: a failure leaves a file that was there as it was. `filter` names the kind of file as
// a file dialog shows it: "CSV (*.csv)".
FileResult SaveTextFile(const std::string& title, const std::string& suggestedName, const std::string& filter,
                        const std::string& content);
using SaveFunction = std::function<FileResult(const std::string& title, const std::string& suggestedName,
                                              const std::string& filter, const std::string& content)>;
void setSaveFunction(SaveFunction function);

// Asks which file to open and reads it whole into `content`; a file of more than `largest`
// bytes is refused unread.
FileResult OpenTextFile(const std::string& title, const std::string& filter, std::string& content,
                        std::uint64_t largest);
using OpenFileFunction = std::function<FileResult(const std::string& title, const std::string& filter,
                                                  std::string& content, std::uint64_t largest)>;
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

// A draft of work not yet saved, kept where the program's next start finds it after a crash, a
// power cut or a closed tab: a file in the user's data folder on the desktop, the browser's
// storage for the page's site. Keeping replaces the draft at once and whole; an empty text lets
// it go. Whether it was kept; the draft kept, or nothing.
bool KeepDraft(const std::string& text);
std::string KeptDraft();
struct DraftStore {
    std::function<bool(const std::string& text)> keep;
    std::function<std::string()> kept;
};
void setDraftStore(DraftStore store);

} // namespace forms
