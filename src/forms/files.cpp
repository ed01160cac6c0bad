// The replaceable functions for files and printing.
#include "forms/files.h"

#include "forms/runtime.h"

#include <utility>

namespace forms {

namespace {

SaveFunction saveFunction;
OpenFileFunction openFileFunction;
PrintFunction printFunction;
UnsavedWorkFunction unsavedWorkFunction;

} // namespace

FileOutcome SaveTextFile(const std::string& title, const std::string& suggestedName, const std::string& filter,
                         const std::string& content)
{
    if (ending() || !saveFunction)
        return FileOutcome::Failed;
    return saveFunction(title, suggestedName, filter, content);
}

void setSaveFunction(SaveFunction function)
{
    saveFunction = std::move(function);
}

FileOutcome OpenTextFile(const std::string& title, const std::string& filter, std::string& content)
{
    if (ending() || !openFileFunction)
        return FileOutcome::Failed;
    return openFileFunction(title, filter, content);
}

void setOpenFileFunction(OpenFileFunction function)
{
    openFileFunction = std::move(function);
}

FileOutcome PrintReport(const std::string& title, const std::string& html)
{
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
    if (unsavedWorkFunction)
        unsavedWorkFunction(unsaved);
}

void setUnsavedWorkFunction(UnsavedWorkFunction function)
{
    unsavedWorkFunction = std::move(function);
}

} // namespace forms
