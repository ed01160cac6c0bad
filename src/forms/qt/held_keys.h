// A held key is one press. Held down, a key repeats: X sends a release and a press each time,
// both with the same time stamp. Qt marks such a press as repeated only when the press has
// already arrived as it reads the release, which a busy program misses now and then; Space or
// Enter held on the source, the switch or a message box's button then clicks it again and
// again, and each repeat answers the box the one before opened. This filter, installed on the
// application, recognises every repeat of the keys that press things and keeps it from the
// windows; the other keys (the sliders' arrows) repeat as they always do.
#pragma once

#include <QObject>

#include <map>

namespace forms::qt {

class HeldKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The time stamp of each key's last release, by the key's scan code.
    std::map<quint32, quint64> releasedAt_;
};

} // namespace forms::qt
