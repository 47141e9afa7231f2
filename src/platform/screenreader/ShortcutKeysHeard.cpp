#include "ShortcutKeysHeard.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

ShortcutKeysHeard::ShortcutKeysHeard(QWidget& text)
    : QObject(&text)
    , text_(text) {
    text.installEventFilter(this);
}

bool ShortcutKeysHeard::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        CommandFor(*static_cast<QKeyEvent*>(event)) != nullptr) {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        if (QAction* command = CommandFor(*static_cast<QKeyEvent*>(event))) {
            command->trigger();
            return true;
        }
    }
    return false;
}

// A key that types a character without Ctrl, Alt or Meta is not looked up among the window's
// shortcuts: typing stays as cheap as it was, and should such a key be one, Qt's own shortcut
// handling still carries it out.
QAction* ShortcutKeysHeard::CommandFor(const QKeyEvent& key) const {
    constexpr auto commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (!key.text().isEmpty() && (key.modifiers() & commandModifiers) == 0) {
        return nullptr;
    }
    const QKeySequence pressed(key.keyCombination());
    for (QAction* action : text_.window()->findChildren<QAction*>()) {
        if (action->isEnabled() && action->shortcuts().contains(pressed)) {
            return action;
        }
    }
    return nullptr;
}
