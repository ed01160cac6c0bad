#include "forms/qt/menu_keys.h"

#include "forms/qt/accessibility.h"

#include "forms/layout_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace forms::qt {

namespace {

// What the same key of the standard keyboard gives in the other layout: the Russian letter for
// a Latin letter or sign, the Latin letter or sign for a Russian letter.
QChar onSameKey(QChar typed)
{
    static const QString latinKeys = QString::fromUtf16(latinLayoutKeys);
    static const QString russianKeys = QString::fromUtf16(russianLayoutKeys);
    const QChar lower = typed.toLower();
    if (const qsizetype at = latinKeys.indexOf(lower); at >= 0)
        return russianKeys.at(at);
    const qsizetype at = russianKeys.indexOf(lower);
    return at < 0 ? QChar() : latinKeys.at(at);
}

// The access key of a menu or an item, upper case; none if its caption has no "&".
QChar accessKey(const QAction* action)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(action->text());
    if (mnemonic.isEmpty())
        return {};
    return QChar(char16_t(mnemonic[0].key() & 0xffff)).toUpper();
}

QAction* actionWithKey(const QList<QAction*>& actions, QChar key)
{
    if (key.isNull())
        return nullptr;
    for (QAction* action : actions)
        if (action->isVisible() && action->isEnabled() && accessKey(action) == key.toUpper())
            return action;
    return nullptr;
}

} // namespace

bool openMenuByAccessKey(QMenuBar* bar, const QKeyEvent& event)
{
    if (!bar || event.modifiers() != Qt::AltModifier || event.text().size() != 1)
        return false;
    const QChar typed = event.text().at(0);
    QAction* menu = actionWithKey(bar->actions(), typed);
    if (!menu)
        menu = actionWithKey(bar->actions(), onSameKey(typed));
    if (!menu)
        return false;
    openMenu(bar, menu);
    return true;
}

void openMenu(QMenuBar* bar, QAction* menu)
{
    bar->setActiveAction(menu);
    // A screen reader says the item chosen in it, but not the menu's name.
    announce(bar->window(), menu->text().remove('&'));
    QMenu* popup = menu->menu();
    if (!popup)
        return;
    for (QAction* item : popup->actions()) {
        if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
            popup->setActiveAction(item);
            return;
        }
    }
}

namespace {

// Left and Right in an open menu of `bar` open the menu beside it, round the bar, as an access
// key would: a screen reader then hears the new menu and its first item. Right on an item that
// has items of its own opens them, as on every desktop.
bool openMenuBeside(QMenu* menu, const QKeyEvent& key)
{
    auto* bar = qobject_cast<QMenuBar*>(menu->parentWidget());
    if (!bar || key.modifiers() != Qt::NoModifier || (key.key() != Qt::Key_Left && key.key() != Qt::Key_Right))
        return false;
    // Towards the text's end, an item with items of its own opens them instead.
    const bool intoSubmenu = (key.key() == Qt::Key_Right) == (bar->layoutDirection() == Qt::LeftToRight);
    if (intoSubmenu && menu->activeAction() && menu->activeAction()->menu())
        return false;
    QList<QAction*> menus;
    for (QAction* action : bar->actions())
        if (action->isVisible() && action->isEnabled() && action->menu())
            menus << action;
    const qsizetype at = menus.indexOf(menu->menuAction());
    if (at < 0)
        return false;
    const bool forward = (key.key() == Qt::Key_Right) == (bar->layoutDirection() == Qt::LeftToRight);
    openMenu(bar, menus.at((at + (forward ? 1 : menus.size() - 1)) % menus.size()));
    return true;
}

} // namespace

bool MenuAccessKeys::eventFilter(QObject* watched, QEvent* event)
{
    auto* menu = qobject_cast<QMenu*>(watched);
    if (!menu || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (openMenuBeside(menu, *key))
        return true;
    if (key->text().size() != 1 || actionWithKey(menu->actions(), key->text().at(0)))
        return false;
    const QChar other = onSameKey(key->text().at(0));
    if (!actionWithKey(menu->actions(), other))
        return false;
    QKeyEvent translated(QEvent::KeyPress, key->key(), key->modifiers(), QString(other));
    QCoreApplication::sendEvent(menu, &translated);
    return true;
}

} // namespace forms::qt
