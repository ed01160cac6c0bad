// The menus' access keys whatever keyboard layout is active. In Russian the bench's menus are
// «&Файл» (Alt+Ф): with the Latin layout active the key that carries «Ф» sends «a», which no
// menu answers; in English they are «&File», and with the Russian layout active the F key
// sends «а». A key pressed for an access key no menu has is read as the letter on the same key
// of the standard keyboard in the other layout (ЙЦУКЕН over QWERTY) and tried again.
#pragma once

#include <QObject>

class QAction;
class QKeyEvent;
class QMenu;
class QMenuBar;

namespace forms::qt {

// Opens the menu of `bar` whose access key Alt+key `event` is, reading the key in the other
// layout too; false if it is none's.
bool openMenuByAccessKey(QMenuBar* bar, const QKeyEvent& event);

// Opens `menu` of `bar` from the keyboard, as Qt does for an access key of its own: its first
// item chosen, so that Enter gives it and the arrows go on from it; the menu's name is
// announced to assistive technology.
void openMenu(QMenuBar* bar, QAction* menu);

// Watches an open menu's keys: a letter that is no item's access key reaches the menu as the
// letter on the same key in the other layout, and Left and Right open the menu beside it with
// its first item chosen.
class MenuAccessKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace forms::qt
