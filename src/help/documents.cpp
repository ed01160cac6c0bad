// Finding the course documents beside the program and handing them to the desktop.
#include "help/documents.h"

#include "forms/runtime.h"
#include "window/language.h"
#include "window/texts.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace help {

// Where the documents lie: <program folder>/../share/tangent-galvanometer.
std::string documentsFolder()
{
    const std::filesystem::path program(forms::ProgramDirectory());
    if (!program.is_absolute())
        return {};
    return (program / ".." / "share" / "tangent-galvanometer").lexically_normal().string();
}

// The document's absolute path if the file is there.
std::string documentPath(const std::string& name)
{
    const std::string folder = documentsFolder();
    if (folder.empty())
        return {};
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return {};
    return path.string();
}

// Opens the document for the student, or tells the student why it did not open.
void openDocument(const std::string& name)
{
    const std::string path = documentPath(name);
    if (!path.empty() && forms::OpenDocument(path))
        return;
    std::string text = path.empty() ? texts::tr(texts::documentMissing) : texts::tr(texts::documentNotOpened);
    text.replace(text.find("%1"), 2, name);
    const std::string folder = documentsFolder();
    text += std::string("\r\n") + texts::tr(texts::documentFolder) + (folder.empty() ? "?" : folder);
    forms::MsgBox(text, forms::vbOKOnly, texts::tr(texts::documentTitle));
}

} // namespace help
