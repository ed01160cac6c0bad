#include "forms/web/events.h"

#include "forms/runtime.h"
#include "forms/web/js_api.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace forms::web {

namespace {

int lastId = 0;
int modalDepth = 0;

std::unordered_map<int, Receiver*>& receivers()
{
    static std::unordered_map<int, Receiver*> all;
    return all;
}

std::vector<Repaintable*>& repaintables()
{
    static std::vector<Repaintable*> all;
    return all;
}

// Input from the student, as opposed to ticks, answers, pointer hovering and page resizes.
bool isInput(EventKind kind)
{
    switch (kind) {
    case EventKind::Press:
    case EventKind::Release:
    case EventKind::Scroll:
    case EventKind::Menu:
    case EventKind::Close:
    case EventKind::Activate:
    case EventKind::Edit:
    case EventKind::Move: return true;
    default: return false;
    }
}

} // namespace

int newId()
{
    return ++lastId;
}

Receiver::Receiver() : id_(newId())
{
    receivers()[id_] = this;
}

Receiver::~Receiver()
{
    receivers().erase(id_);
}

void Answer::receive(const Event& event)
{
    if (event.kind == EventKind::Answer)
        value_ = int(event.a);
}

int Answer::wait()
{
    enterModal();
    while (value_ == 0 && !ending())
        WaitForEvents();
    leaveModal();
    return value_;
}

Repaintable::Repaintable()
{
    repaintables().push_back(this);
}

Repaintable::~Repaintable()
{
    auto& all = repaintables();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

bool dispatchPending()
{
    bool any = false;
    double raw[4] = {};
    while (web_takeEvent(raw)) {
        any = true;
        const Event event{EventKind(int(raw[0])), int(raw[1]), raw[2], raw[3]};
        if (modalDepth > 0 && isInput(event.kind))
            continue;
        const auto found = receivers().find(event.target);
        if (found != receivers().end())
            found->second->receive(event);
    }
    return any;
}

// What changed is shown before the program waits, unless the page is hidden: then it is kept
// until the page is shown again, which wakes the program.
void awaitEvent()
{
    if (!web_pageHidden())
        for (Repaintable* item : repaintables())
            item->present();
    web_awaitEvent();
}

void enterModal()
{
    ++modalDepth;
}

void leaveModal()
{
    --modalDepth;
}

} // namespace forms::web
