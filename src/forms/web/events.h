// The page's events as the program receives them. The page only queues them; the program
// takes them from the queue and runs their handlers on its own stack, so handlers nest as on
// the desktop: a wait suspends the program until the page queues something, then dispatches.
#pragma once

#include "forms/web/protocol.h"

namespace forms::web {

struct Event {
    EventKind kind;
    int target; // the receiver's id
    double a;
    double b;
};

// A fresh number for something the page keeps for the program (window, surface, control).
int newId();

// Whatever the page's events are addressed to: registered under a fresh id while it lives.
class Receiver {
public:
    Receiver();
    virtual ~Receiver();
    Receiver(const Receiver&) = delete;
    Receiver& operator=(const Receiver&) = delete;
    int id() const { return id_; }
    virtual void receive(const Event& event) = 0;

private:
    int id_;
};

// The page's answer to what it asks the student for the program (a box's button, a file), which
// the program waits for as for a modal box: the student's input to the windows behind is dropped
// meanwhile.
class Answer : public Receiver {
public:
    void receive(const Event& event) override;
    // Waits until the page answers; its number, or 0 if the program ends first.
    int wait();

private:
    int value_ = 0;
};

// Whatever shows on the page and is brought up to date before the program waits.
class Repaintable {
public:
    Repaintable();
    virtual ~Repaintable();
    Repaintable(const Repaintable&) = delete;
    Repaintable& operator=(const Repaintable&) = delete;
    virtual void present() = 0;
};

// Runs the handler of every queued event, in order; false if none was queued.
bool dispatchPending();
// Brings the page up to date and suspends the program until an event is queued.
void awaitEvent();

// While a modal box is open the student's input to the windows behind it is dropped.
void enterModal();
void leaveModal();

} // namespace forms::web
