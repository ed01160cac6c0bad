// The forms runtime's global operations: the front end in use, DoEvents and the blocking
// wait, message boxes, ending the program, opening documents, and the folder the program
// lies in. Message boxes, ending and opening documents each pass through one
// replaceable function so that tests can answer and record them.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace forms {

class Backend;

void setBackend(Backend* backend);
Backend& backend();

// Runs every pending event's handler (nested, to completion), then returns.
void DoEvents();
// Blocks until at least one event has arrived and runs the handlers of what is pending;
// the processor stays idle meanwhile. Returns at once once the program is ending.
void WaitForEvents();

// Message box styles and answers.
constexpr int vbOKOnly = 0;
constexpr int vbYesNoCancel = 3;
constexpr int vbYesNo = 4;
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// A modal box; the same title and text asked for while that box is still open is not shown
// again and answers as its safe button (OK, No, or Cancel).
int MsgBox(const std::string& text, int style, const std::string& title);
using MessageBoxFunction = std::function<int(const std::string& text, int style, const std::string& title)>;
// Replaces the message box; an empty function restores the front end's own.
void setMessageBoxFunction(MessageBoxFunction function);
// The captions of the message boxes' buttons, as the program sets them in its language;
// OK, Yes and No until then.
struct ButtonCaptions {
    std::string ok = "OK";
    std::string yes = "Yes";
    std::string no = "No";
    std::string cancel = "Cancel";
};
void setButtonCaptions(ButtonCaptions captions);
const ButtonCaptions& buttonCaptions();
// The language the program speaks ("ru", "en"), as it has chosen it; empty until then. The
// front end's own dialogs (choosing a file, printing) speak it too where the toolkit has
// their texts in it.
void setProgramLanguage(std::string code);
const std::string& programLanguage();

// Ends the program at once from any depth of nested handlers: every wait returns at once
// from here on, and the process leaves without running another handler.
void End();
bool ending();
using EndFunction = std::function<void()>;
// Replaces what End does after raising the ending flag; an empty function restores the
// front end's exit. resetEnding() lowers the flag again, for tests only.
void setEndFunction(EndFunction function);
void resetEnding();

// Opens a document, given by its absolute path, in the viewer the user chose for its kind,
// without waiting for it. `verdict` hears whether it opened: at once where that is known at
// once, else later, as an event of its own, once the desktop's opener has answered; the
// program goes on meanwhile. It is not heard once the program is ending.
using OpenVerdict = std::function<void(bool opened)>;
void OpenDocument(const std::string& path, OpenVerdict verdict);
using OpenFunction = std::function<void(const std::string& path, OpenVerdict verdict)>;
// Replaces the opener, for tests; an empty function restores the front end's own.
void setOpenFunction(OpenFunction function);

// The folder that holds the running program's executable, as an absolute UTF-8 path.
std::string ProgramDirectory();

// The user's decimal separator.
std::string decimalSeparator();

// The languages the user prefers, most preferred first, as the system or the browser names
// them ("en-GB", "ru").
std::vector<std::string> preferredLanguages();

// Where the program runs: a desktop window, or a page in a web browser.
enum class FrontEnd { Desktop, Browser };
FrontEnd frontEnd();

// The screen's size in twips (15 to the logical pixel).
float ScreenWidth();
float ScreenHeight();
constexpr double twipsPerPixel = 15.0;

// How deeply event handlers are nested right now (0 between events).
int handlerDepth();
// The deepest nesting a handler may run at. Every pause handles events inside the handler
// that paused, so a storm of clicks could otherwise nest handlers until the stack runs out;
// an event that comes that deep is dropped.
constexpr int deepestHandler = 64;
// Runs an event handler, counting the nesting depth around it; dropped beyond deepestHandler.
void runHandler(const std::function<void()>& handler);
// Runs a timer's tick handler at any depth: a tick ends a pause, and a pause at the deepest
// level must still end.
void runTickHandler(const std::function<void()>& handler);

} // namespace forms
