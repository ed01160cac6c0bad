// For the benchmarks: a front end that passes everything to the real one, so that a benchmark
// can replace just the timers it watches or shortens.
#pragma once

#include "forms/backend.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

// Forwards every call of forms::Backend to the backend it was given, except exitNow, which ends
// the process itself instead of passing the call on. Derived benchmarks override createTimer
// alone, asking inner_ for the real timer peer and wrapping it.
class PassThroughBackend : public forms::Backend {
public:
    // Only a reference is kept, so the inner backend must outlive this object.
    explicit PassThroughBackend(forms::Backend& inner) : inner_(inner) { }
    std::unique_ptr<forms::WindowPeer> createWindow(forms::Form& form) override { return inner_.createWindow(form); }
    std::unique_ptr<forms::TimerPeer> createTimer(forms::Timer& timer) override { return inner_.createTimer(timer); }
    void processPending() override { inner_.processPending(); }
    void waitForMoreEvents() override { inner_.waitForMoreEvents(); }
    int messageBox(const std::string& text, int style, const std::string& title) override
    {
        return inner_.messageBox(text, style, title);
    }
    double screenWidth() const override { return inner_.screenWidth(); }
    double screenHeight() const override { return inner_.screenHeight(); }
    std::string decimalSeparator() const override { return inner_.decimalSeparator(); }
    std::vector<std::string> preferredLanguages() const override { return inner_.preferredLanguages(); }
    forms::FrontEnd frontEnd() const override { return inner_.frontEnd(); }
    void openDocument(const std::string& path, std::function<void(bool opened)> verdict) override
    {
        inner_.openDocument(path, std::move(verdict));
    }
    std::string programDirectory() const override { return inner_.programDirectory(); }
    [[noreturn]] void exitNow() override
    {
        // std::_Exit runs no atexit handlers and leaves stdio buffers unflushed, so this flush
        // keeps figures already printed from being lost.
        std::fflush(nullptr);
        std::_Exit(0);
    }

protected:
    // Protected so that derived backends can reach the real createTimer.
    forms::Backend& inner_;
};
