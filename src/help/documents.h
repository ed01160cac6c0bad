// The course documents that ship with the program, and how the desktop opens them for the
// student: only from the program's own documents folder, in the bench's language where the
// folder holds them in it and in Russian otherwise, never waiting.
#pragma once

#include "help/document_names.h"
#include "window/language.h"

#include <string>

namespace help {

// The course documents' file names (referenceDocument, controlsDocument, instructionDocument)
// are made from resources/docs/documents.json (cmake/documents.cmake) into document_names.h.

// The folder the course documents are installed in: share/tangent-galvanometer beside the
// folder of the program, as an absolute path; empty if the program's folder is unknown.
std::string documentsFolder();

// The file name of a course document in a language: the document's own (Russian) name for
// Russian; for another language, that name with the language's code before its extension
// ("spravka1.pdf" in English is "spravka1.en.pdf").
std::string documentName(const std::string& name, texts::Language language);

// The absolute path of a course document in that folder: in the language given if the folder
// holds it in that language, else the Russian one; empty if neither is there.
std::string documentPath(const std::string& name, texts::Language language);
// The same in the bench's language.
std::string documentPath(const std::string& name);

// Hands a course document, in the bench's language or else in Russian, to the desktop, which
// opens it in the viewer or editor the user chose for its kind; the program goes on at once.
// If the document is missing, or the desktop answers that nothing could show it, a message
// box says which document it is and where it lies (or should lie).
void openDocument(const std::string& name);

} // namespace help
