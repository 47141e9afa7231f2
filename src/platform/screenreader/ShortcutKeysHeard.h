#pragma once

#include <QObject>

class QAction;
class QKeyEvent;
class QWidget;

// Qt takes a shortcut's key before it is a key event at all, so a screen reader never hears it
// and cannot tell why the text then changed: Orca keeps quiet about a change it knows no cause
// for. The window's shortcuts pressed in the text come to it as keys, which Qt tells a listening
// screen reader of first; this then carries out the window's command for the key. Owned by the
// text's widget.
class ShortcutKeysHeard : public QObject {
public:
    explicit ShortcutKeysHeard(QWidget& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* CommandFor(const QKeyEvent& key) const;

    QWidget& text_;
};
