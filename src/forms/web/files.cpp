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
        web_download(suggestedName.c_str(), content.data(), int(content.size()));
        return FileResult{FileOutcome::Done, suggestedName, {}};
    });
    // Lambdas, not plain functions: a std::function holding a function pointer brings in the
    // run-time type of a pointer, some hundred bytes more for the page to load.
    setOpenFileFunction([](const std::string&, const std::string& filter, std::string& content, std::uint64_t largest) {
        Answer answer;
        if (!web_openFile(answer.id(), filter.c_str(), double(largest)))
            return FileResult{};
        switch (FileAnswer(answer.wait())) {
        case FileAnswer::Chosen:
            content.resize(std::size_t(web_openedLength(answer.id())));
            web_openedFile(answer.id(), content.data());
            return FileResult{FileOutcome::Done, {}, {}};
        case FileAnswer::Cancelled: return FileResult{FileOutcome::Cancelled, {}, {}};
        case FileAnswer::TooLarge: return FileResult{FileOutcome::TooLarge, {}, {}};
        default: return FileResult{};
        }
    });
    // One draft for the page's site: the bench's address, whatever its query.
    static constexpr const char* draftKey = "forms.draft";
    setDraftStore({[](const std::string& text) { return web_keepDraft(draftKey, text.c_str()) != 0; },
                   [] {
                       std::string text(std::size_t(web_keptDraftLength(draftKey)) + 1, '\0');
                       web_keptDraft(draftKey, text.data(), int(text.size()));
                       text.pop_back();
                       return text;
                   }});
    setPrintFunction([](const std::string& title, const std::string& html) {
        return web_printReport(title.c_str(), html.c_str()) ? FileOutcome::Done : FileOutcome::Failed;
    });
    setUnsavedWorkFunction([](bool unsaved) { web_warnBeforeLeaving(unsaved ? 1 : 0); });
}

} // namespace forms::web
