// Saving, opening and printing on Qt: Qt's file dialogs and print dialog (which also prints to
// a PDF file).
#pragma once

#include "forms/files.h"

class QPrinter;

namespace forms::qt {

FileOutcome saveWithDialog(const std::string& title, const std::string& suggestedName, const std::string& filter,
                           const std::string& content);
FileOutcome openWithDialog(const std::string& title, const std::string& filter, std::string& content);
FileOutcome printWithDialog(const std::string& title, const std::string& html);
// Installs Qt's own texts in the program's language (forms::programLanguage), for the dialogs
// above; each of them does so before it shows.
void speakProgramLanguage();
// Lays the report out on a printer already set up (a PDF file, in tests), its pictures drawn as
// vector shapes at the printer's resolution.
void printOn(QPrinter& printer, const std::string& html);

} // namespace forms::qt
