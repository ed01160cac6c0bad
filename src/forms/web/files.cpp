// Files and paper on the page. Saving: the browser downloads the file under the suggested name,
// into the folder the student's browser keeps downloads in, or asks where, as the student has
// set it. Opening: the browser's own file chooser, the program waiting for the student's choice
// as for a modal box. Printing: the browser's print view of the report alone. While work is
// unsaved, the browser warns before the page is left.
#include "forms/web/files.h"

#include "forms/files.h"
#include "forms/web/events.h"
#include "forms/web/input_api.h"

namespace forms::web {

void installFiles()
{
    setSaveFunction([](const std::string&, const std::string& suggestedName, const std::string&,
                       const std::string& content) {
        web_download(suggestedName.c_str(), content.c_str());
        return FileOutcome::Done;
    });
    // Lambdas, not plain functions: a std::function holding a function pointer brings in the
    // run-time type of a pointer, some hundred bytes more for the page to load.
    setOpenFileFunction([](const std::string&, const std::string& filter, std::string& content) {
        Answer answer;
        if (!web_openFile(answer.id(), filter.c_str(), double(largestTextFile)))
            return FileOutcome::Failed;
        switch (FileAnswer(answer.wait())) {
        case FileAnswer::Chosen:
            content.resize(std::size_t(web_openedLength(answer.id())));
            web_openedFile(answer.id(), content.data());
            return FileOutcome::Done;
        case FileAnswer::Cancelled: return FileOutcome::Cancelled;
        default: return FileOutcome::Failed;
        }
    });
    setPrintFunction([](const std::string& title, const std::string& html) {
        return web_printReport(title.c_str(), html.c_str()) ? FileOutcome::Done : FileOutcome::Failed;
    });
    setUnsavedWorkFunction([](bool unsaved) { web_warnBeforeLeaving(unsaved ? 1 : 0); });
}

} // namespace forms::web
