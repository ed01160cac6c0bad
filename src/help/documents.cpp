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

// The name with the language's code put before the extension, for any language but Russian.
std::string documentName(const std::string& name, texts::Language language)
{
    if (language == texts::Language::Russian)
        return name;
    const std::string code = std::string(".") + texts::languageCode(language);
    const std::string::size_type dot = name.find_last_of('.');
    if (dot == std::string::npos)
        return name + code;
    return name.substr(0, dot) + code + name.substr(dot);
}

namespace {

// The absolute path of the file of this name in the folder, if it is there.
std::string fileInFolder(const std::string& folder, const std::string& name)
{
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return {};
    return path.string();
}

} // namespace

// The document in the language if the folder has it, else the Russian one, if that is there.
std::string documentPath(const std::string& name, texts::Language language)
{
    const std::string folder = documentsFolder();
    if (folder.empty())
        return {};
    if (std::string path = fileInFolder(folder, documentName(name, language)); !path.empty())
        return path;
    return fileInFolder(folder, name);
}

std::string documentPath(const std::string& name)
{
    return documentPath(name, texts::language());
}

namespace {

// Tells the student that a document did not open: `what` says why, naming `file`. On the
// desktop the message ends with the folder the documents lie in; the page's documents folder is
// the program's own, nothing the student can look into, so there the site is told which file it
// lacks (`lacking`, empty when it has the file).
void tellNotOpened(const char* what, const std::string& file, const std::string& lacking)
{
    std::string text = texts::filled(texts::tr(what), file);
    if (forms::frontEnd() == forms::FrontEnd::Browser) {
        if (!lacking.empty())
            text += std::string("\r\n") + texts::filled(texts::tr(texts::documentNotOnSite), lacking);
    } else {
        const std::string folder = documentsFolder();
        text += std::string("\r\n") + texts::tr(texts::documentFolder) + (folder.empty() ? "?" : folder);
    }
    forms::MsgBox(text, forms::vbOKOnly, texts::tr(texts::documentTitle));
}

} // namespace

// Opens the document for the student, or tells the student why it did not open: the document
// that is missing, or the file that nothing could show (the language's own where that is the
// one found), once the desktop has answered.
void openDocument(const std::string& name)
{
    const std::string path = documentPath(name);
    if (path.empty()) {
        tellNotOpened(texts::documentMissing, name, documentName(name, texts::language()));
        return;
    }
    const std::string file = std::filesystem::path(path).filename().string();
    forms::OpenDocument(path, [file](bool opened) {
        if (!opened)
            tellNotOpened(texts::documentNotOpened, file, {});
    });
}

} // namespace help
