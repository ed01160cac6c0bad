// Saving on the page: the browser downloads the file under the suggested name, into the folder
// the student's browser keeps downloads in, or asks where, as the student has set it. While work
// is unsaved, the browser warns before the page is left.
#include "forms/web/files.h"

#include "forms/files.h"
#include "forms/web/input_api.h"

namespace forms::web {

void installFiles()
{
    setSaveFunction([](const std::string&, const std::string& suggestedName, const std::string&,
                       const std::string& content) {
        web_download(suggestedName.c_str(), content.c_str());
        return FileOutcome::Done;
    });
    setUnsavedWorkFunction([](bool unsaved) { web_warnBeforeLeaving(unsaved ? 1 : 0); });
}

} // namespace forms::web
