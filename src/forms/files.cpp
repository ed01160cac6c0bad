// The replaceable functions for files and printing.
#include "forms/files.h"

#include "forms/runtime.h"

#include <utility>

namespace forms {

namespace {

// Each holder starts empty until its setter runs; the functions below check for that and return a
// default instead of calling it.
SaveFunction saveFunction;
OpenFileFunction openFileFunction;
PrintFunction printFunction;
UnsavedWorkFunction unsavedWorkFunction;
DraftStore draftStore;

} // namespace

FileResult SaveTextFile(const std::string& title, const std::string& suggestedName, const std::string& filter,
                        const std::string& content)
{
    // While the program is ending, or before a function is set, the default FileResult comes back:
    // outcome Failed with an empty name and reason.
    if (ending() || !saveFunction)
        return {};
    return saveFunction(title, suggestedName, filter, content);
}

void setSaveFunction(SaveFunction function)
{
    // A later call replaces the earlier function. An empty one brings back the default result.
    saveFunction = std::move(function);
}

FileResult OpenTextFile(const std::string& title, const std::string& filter, std::string& content,
                        std::uint64_t largest)
{
    if (ending() || !openFileFunction)
        return {};
    return openFileFunction(title, filter, content, largest);
}

void setOpenFileFunction(OpenFileFunction function)
{
    openFileFunction = std::move(function);
}

FileOutcome PrintReport(const std::string& title, const std::string& html)
{
    // Failed here has no reason attached, unlike a FileResult.
    if (ending() || !printFunction)
        return FileOutcome::Failed;
    return printFunction(title, html);
}

void setPrintFunction(PrintFunction function)
{
    printFunction = std::move(function);
}

void SetUnsavedWork(bool unsaved)
{
    // Without a function the flag goes nowhere.
    if (unsavedWorkFunction)
        unsavedWorkFunction(unsaved);
}

void setUnsavedWorkFunction(UnsavedWorkFunction function)
{
    unsavedWorkFunction = std::move(function);
}

bool KeepDraft(const std::string& text)
{
    // This returns false when no store is set.
    return draftStore.keep && draftStore.keep(text);
}

std::string KeptDraft()
{
    // With no store set, the result is an empty text.
    return draftStore.kept ? draftStore.kept() : std::string{};
}

void setDraftStore(DraftStore store)
{
    draftStore = std::move(store);
}

} // namespace forms
