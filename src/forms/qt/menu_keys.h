// The menus' access keys whatever keyboard layout is active. The bench's menus are Russian
// («&Файл»: Alt+Ф): with the Latin layout active the key that carries «Ф» sends «a», which no
// menu answers. A key pressed for an access key no menu has is read as the Russian letter on
// the same key of the standard keyboard (ЙЦУКЕН over QWERTY) and tried again.
#pragma once

#include <QObject>

class QKeyEvent;
class QMenu;
class QMenuBar;

namespace forms::qt {

// Opens the menu of `bar` whose access key Alt+key `event` is, reading a Latin key as the
// Russian letter on it; false if it is none's.
bool openMenuByAccessKey(QMenuBar* bar, const QKeyEvent& event);

// Watches an open menu's keys: a Latin letter that is no item's access key reaches the menu as
// the Russian letter on the same key.
class MenuAccessKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace forms::qt
