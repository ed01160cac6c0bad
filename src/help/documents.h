// The course documents that ship with the program, and how the desktop opens them for the
// student: only from the program's own documents folder, never waiting.
#pragma once

#include <string>

namespace help {

// The reference on the tangent galvanometer and the method of the experiment.
inline constexpr const char* referenceDocument = "spravka1.pdf";
// The description of the bench's controls.
inline constexpr const char* controlsDocument = "uprav.pdf";
// The short step-by-step instruction, plain text.
inline constexpr const char* instructionDocument = "instruction.txt";

// The folder the course documents are installed in: share/tangent-galvanometer beside the
// folder of the program, as an absolute path; empty if the program's folder is unknown.
std::string documentsFolder();

// The absolute path of a course document in that folder, or empty if it is not there.
std::string documentPath(const std::string& name);

// Hands a course document to the desktop, which opens it in the viewer or editor the user
// chose for its kind. If the document is missing, or nothing can show it, a message box says
// which document it is and where it lies (or should lie), and the program goes on.
void openDocument(const std::string& name);

} // namespace help
