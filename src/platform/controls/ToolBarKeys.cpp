/*
 * Moves the keyboard focus into, along and out of a toolbar. The F6 shortcut calls Toggle, which
 * remembers the focused widget in cameFrom_ before entering the bar, and Leave returns to it.
 * Arrow keys, Home, End and Escape arrive through an event filter on each button, so the buttons
 * must be in the bar before this object is constructed.
 */
#include "ToolBarKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QToolBar>
#include <QToolButton>

ToolBarKeys::ToolBarKeys(QToolBar& bar)
    : QObject(&bar)
    , bar_(bar) {
    auto* f6 = new QShortcut(QKeySequence(Qt::Key_F6), bar.window()); // owned by the window
    QObject::connect(f6, &QShortcut::activated, this, [this] { Toggle(); });
    for (QToolButton* button : Buttons()) {
        button->installEventFilter(this);
    }
}

QList<QToolButton*> ToolBarKeys::Buttons() const {
    QList<QToolButton*> buttons;
    for (QAction* action : bar_.actions()) {
        // A separator's widget is not a QToolButton, so the cast drops dividers and the arrow keys
        // step over them.
        if (auto* button = qobject_cast<QToolButton*>(bar_.widgetForAction(action))) {
            buttons << button;
        }
    }
    return buttons;
}

void ToolBarKeys::Toggle() {
    QWidget* focus = QApplication::focusWidget();
    if (focus != nullptr && bar_.isAncestorOf(focus)) {
        Leave();
        return;
    }
    const QList<QToolButton*> buttons = Buttons();
    if (!buttons.isEmpty()) {
        cameFrom_ = focus;
        buttons.first()->setFocus(Qt::ShortcutFocusReason);
    }
}

void ToolBarKeys::Leave() {
    // The QPointer is null if nothing had the focus or that widget has since been destroyed; the
    // window takes the focus then.
    if (cameFrom_ != nullptr) {
        cameFrom_->setFocus(Qt::ShortcutFocusReason);
    } else {
        bar_.window()->setFocus(Qt::ShortcutFocusReason);
    }
}

bool ToolBarKeys::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QToolButton*>(watched);
    if (button == nullptr || event->type() != QEvent::KeyPress) {
        return false;
    }
    const QList<QToolButton*> buttons = Buttons();
    const qsizetype count = buttons.size();
    const qsizetype at = buttons.indexOf(button);
    qsizetype to = at;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Left:
        // Adding count keeps the index from going negative: with 3 buttons, Left from 0 gives (0 +
        // 3 - 1) % 3 = 2.
        to = (at + count - 1) % count;
        break;
    case Qt::Key_Right:
        to = (at + 1) % count;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = count - 1;
        break;
    case Qt::Key_Escape:
        Leave();
        return true;
    default:
        return false;
    }
    buttons[to]->setFocus(Qt::TabFocusReason);
    return true;
}
