#include "forms/web/backend.h"

#include "forms/runtime.h"
#include "forms/web/events.h"
#include "forms/web/files.h"
#include "forms/web/js_api.h"
#include "forms/web/widgets.h"
#include "forms/web/window.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace forms::web {

namespace {

// The program's folder in its own file system, as the build lays it out: the page lists the
// documents it serves in the documents folder beside it, where an install puts them.
constexpr const char* programFolder = FORMS_PROGRAM_FOLDER;

} // namespace

std::unique_ptr<WindowPeer> WebBackend::createWindow(Form& form)
{
    const bool onPage = !pageWindowTaken_;
    pageWindowTaken_ = true;
    return std::make_unique<WebWindowPeer>(form, onPage);
}

std::unique_ptr<TimerPeer> WebBackend::createTimer(Timer& timer)
{
    return std::make_unique<WebTimer>(timer);
}

void WebBackend::processPending()
{
    dispatchPending();
}

void WebBackend::waitForMoreEvents()
{
    if (dispatchPending())
        return;
    awaitEvent();
    dispatchPending();
}

int WebBackend::messageBox(const std::string& text, int style, const std::string& title)
{
    Answer answer;
    const ButtonCaptions& captions = buttonCaptions();
    web_dialogShow(answer.id(), title.c_str(), text.c_str(), style, captions.ok.c_str(), captions.yes.c_str(),
                   captions.no.c_str(), captions.cancel.c_str());
    const int value = answer.wait();
    // A box the program's end closes answers as its safe button.
    if (style == vbYesNo)
        return value == vbYes ? vbYes : vbNo;
    if (style == vbYesNoCancel)
        return value == vbYes || value == vbNo ? value : vbCancel;
    return vbOK;
}

double WebBackend::screenWidth() const
{
    return web_screenWidth();
}

double WebBackend::screenHeight() const
{
    return web_screenHeight();
}

std::string WebBackend::decimalSeparator() const
{
    char separator[8] = {};
    web_decimalSeparator(separator, sizeof separator);
    return separator;
}

// The browser's languages, most preferred first; a language the page's address asks for
// (?lang=en) comes before them.
std::vector<std::string> WebBackend::preferredLanguages() const
{
    char list[1024] = {};
    web_preferredLanguages(list, sizeof list);
    std::vector<std::string> languages;
    const std::string_view listed = list;
    for (std::size_t start = 0; start < listed.size();) {
        const std::size_t comma = std::min(listed.find(',', start), listed.size());
        languages.push_back(std::string(listed.substr(start, comma - start)));
        start = comma + 1;
    }
    return languages;
}

// The page serves the documents of its documents folder beside itself: one opens in a new
// tab, by its file name. The browser says at once whether it opened the tab.
void WebBackend::openDocument(const std::string& path, std::function<void(bool opened)> verdict)
{
    verdict(web_openDocument(path.substr(path.find_last_of('/') + 1).c_str()) != 0);
}

std::string WebBackend::programDirectory() const
{
    return programFolder;
}

void WebBackend::exitNow()
{
    std::fflush(nullptr);
    web_end();
    emscripten_force_exit(0);
    __builtin_unreachable();
}

void install()
{
    static WebBackend backend;
    installFiles();
    setBackend(&backend);
}

} // namespace forms::web
