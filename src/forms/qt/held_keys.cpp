#include "forms/qt/held_keys.h"

#include <QEvent>
#include <QKeyEvent>

namespace forms::qt {

namespace {

// The keys that press the focused thing: a button, or a lightweight control through its stand-in.
bool pressesThings(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select;
}

} // namespace

// Sees each key event as it reaches a window, before any widget: a press kept from the window
// reaches none of its widgets.
bool HeldKeys::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWindowType())
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!pressesThings(key->key()))
        return false;
    if (type == QEvent::KeyRelease) {
        releasedAt_[key->nativeScanCode()] = key->timestamp();
        return false;
    }
    // A press at the very moment of the key's last release is a repeat, whatever Qt made of it.
    // A key event passed on again (as the accessibility bridge does, after assistive technology
    // has seen it) has lost its time stamp: only Qt's own mark tells a repeat then.
    const auto released = releasedAt_.find(key->nativeScanCode());
    const bool atRelease = key->timestamp() != 0 && released != releasedAt_.end() && released->second == key->timestamp();
    return key->isAutoRepeat() || atRelease;
}

} // namespace forms::qt
