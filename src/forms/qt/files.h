// Saving, opening and printing on Qt: Qt's file dialogs and print dialog (which also prints to
// a PDF file).
#pragma once

#include "forms/files.h"

class QPrinter;
class QString;

namespace forms::qt {

FileResult saveWithDialog(const std::string& title, const std::string& suggestedName, const std::string& filter,
                          const std::string& content);
FileResult openWithDialog(const std::string& title, const std::string& filter, std::string& content,
                          std::uint64_t largest);
// Writes `content` to the file at `path` all or nothing, every step checked: written aside and
// put in place whole, so that a failure leaves a file that was there as it was.
FileResult writeWhole(const QString& path, const std::string& content);
// The draft kept for the next start, in the user's data folder.
DraftStore draftFile();
FileOutcome printWithDialog(const std::string& title, const std::string& html);
// Installs Qt's own texts in the program's language (forms::programLanguage), for the dialogs
// above; each of them does so before it shows.
void speakProgramLanguage();
// Lays the report out on a printer already set up (a PDF file, in tests), its pictures drawn as
// vector shapes at the printer's resolution.
void printOn(QPrinter& printer, const std::string& html);

} // namespace forms::qt
