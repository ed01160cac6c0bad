// The web front end of the forms runtime: the program built to WebAssembly runs in a page,
// the page queues the student's input, the timer ticks and the dialog answers, and the
// program waits for them suspended (asyncify) and runs their handlers on its own stack.
#pragma once

#include "forms/backend.h"

namespace forms::web {

class WebBackend : public Backend {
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
    FrontEnd frontEnd() const override { return FrontEnd::Browser; }
    void openDocument(const std::string& path, std::function<void(bool opened)> verdict) override;
    std::string programDirectory() const override;
    [[noreturn]] void exitNow() override;

private:
    bool pageWindowTaken_ = false;
};

// Makes the web front end the one in use; call once before the first window is created.
void install();

} // namespace forms::web
