#include "forms/runtime.h"

#include "forms/backend.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

namespace forms {

namespace {

Backend* currentBackend = nullptr;
MessageBoxFunction messageBoxFunction;
ButtonCaptions captions;
std::string languageCode;
EndFunction endFunction;
OpenFunction openFunction;
bool endingNow = false;
int depth = 0;
// The message boxes open now, by title and text.
std::vector<std::pair<std::string, std::string>> openBoxes;

} // namespace

void setBackend(Backend* backend)
{
    currentBackend = backend;
}

Backend& backend()
{
    if (!currentBackend)
        throw std::logic_error("forms: no front end installed");
    return *currentBackend;
}

void DoEvents()
{
    if (!endingNow)
        backend().processPending();
}

void WaitForEvents()
{
    if (!endingNow)
        backend().waitForMoreEvents();
}

int MsgBox(const std::string& text, int style, const std::string& title)
{
    // A message asked for again while it is still open (a resize lays the bench out behind
    // the open overload message) is not shown twice: it answers as its safe button.
    const std::pair<std::string, std::string> box{title, text};
    if (std::find(openBoxes.begin(), openBoxes.end(), box) != openBoxes.end())
        return style == vbYesNo ? vbNo : style == vbYesNoCancel ? vbCancel : vbOK;
    openBoxes.push_back(box);
    struct Closing {
        ~Closing() { openBoxes.pop_back(); }
    } closing;
    if (messageBoxFunction)
        return messageBoxFunction(text, style, title);
    return backend().messageBox(text, style, title);
}

void setMessageBoxFunction(MessageBoxFunction function)
{
    messageBoxFunction = std::move(function);
}

void setButtonCaptions(ButtonCaptions buttons)
{
    captions = std::move(buttons);
}

const ButtonCaptions& buttonCaptions()
{
    return captions;
}

void setProgramLanguage(std::string code)
{
    languageCode = std::move(code);
}

const std::string& programLanguage()
{
    return languageCode;
}

void End()
{
    endingNow = true;
    if (endFunction) {
        endFunction();
        return;
    }
    std::fflush(nullptr);
    backend().exitNow();
}

bool ending()
{
    return endingNow;
}

void setEndFunction(EndFunction function)
{
    endFunction = std::move(function);
}

void resetEnding()
{
    endingNow = false;
}

void OpenDocument(const std::string& path, OpenVerdict verdict)
{
    // The verdict is handled as an event is: counted among the nested handlers, and not at
    // all once the program is ending.
    OpenVerdict heard = [verdict = std::move(verdict)](bool opened) {
        if (!ending())
            runHandler([&] { verdict(opened); });
    };
    if (openFunction)
        openFunction(path, std::move(heard));
    else
        backend().openDocument(path, std::move(heard));
}

void setOpenFunction(OpenFunction function)
{
    openFunction = std::move(function);
}

std::string ProgramDirectory()
{
    return backend().programDirectory();
}

std::string decimalSeparator()
{
    return backend().decimalSeparator();
}

std::vector<std::string> preferredLanguages()
{
    return backend().preferredLanguages();
}

FrontEnd frontEnd()
{
    return backend().frontEnd();
}

float ScreenWidth()
{
    return float(backend().screenWidth() * twipsPerPixel);
}

float ScreenHeight()
{
    return float(backend().screenHeight() * twipsPerPixel);
}

int handlerDepth()
{
    return depth;
}

namespace {

// Runs a handler one level deeper. An exception it lets out would cross the front end's event
// dispatch and end the program: it is reported on the standard error and the bench goes on.
void nest(const std::function<void()>& handler)
{
    struct Nesting {
        Nesting() { ++depth; }
        ~Nesting() { --depth; }
    } nesting;
    try {
        handler();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Сбой в обработчике события: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "Сбой в обработчике события\n");
    }
}

} // namespace

void runHandler(const std::function<void()>& handler)
{
    if (endingNow || !handler || depth >= deepestHandler)
        return;
    nest(handler);
}

void runTickHandler(const std::function<void()>& handler)
{
    if (endingNow || !handler)
        return;
    nest(handler);
}

} // namespace forms
