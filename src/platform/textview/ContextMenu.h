#pragma once

#include <QMenu>
#include <QPointer>

class QKeyEvent;
class QsciScintillaBase;

// The window's own menu in place of Scintilla's: at the mouse for the right button, just below
// the caret for the Menu key and Shift+F10.
class ContextMenu {
public:
    explicit ContextMenu(QsciScintillaBase& editor)
        : editor_(editor) {}
    void Set(QMenu* menu) { menu_ = menu; }
    void PopupAt(const QPoint& globalPosition);
    // Whether the key was one that asks for the menu, which then shows.
    bool PopupForKey(const QKeyEvent& key);

private:
    QPoint CaretPoint() const;

    QsciScintillaBase& editor_;
    QPointer<QMenu> menu_;
};
