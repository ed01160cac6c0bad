// The Qt front end of the forms runtime, and its installation at start-up: the bundled
// fonts, Times New Roman served by Liberation Serif, and the event loop.
#pragma once

#include "forms/backend.h"

namespace forms::qt {

class QtBackend : public Backend {
public:
    std::unique_ptr<WindowPeer> createWindow(Form& form) override;
    std::unique_ptr<TimerPeer> createTimer(Timer& timer) override;
    void processPending() override;
    void waitForMoreEvents() override;
    int messageBox(const std::string& text, int style, const std::string& title) override;
    double screenWidth() const override;
    double screenHeight() const override;
    std::string decimalSeparator() const override;
    std::vector<std::string> preferredLanguages() const override;
    FrontEnd frontEnd() const override { return FrontEnd::Desktop; }
    void openDocument(const std::string& path, std::function<void(bool opened)> verdict) override;
    std::string programDirectory() const override;
    [[noreturn]] void exitNow() override;
};

// Registers the bundled fonts and makes the Qt front end the one in use. Needs a
// QApplication; call once before the first window is created.
void install();

// The languages the system names for the user interface, most preferred first: the front
// end's preferred languages, readable before a QApplication is made.
std::vector<std::string> systemLanguages();

} // namespace forms::qt
