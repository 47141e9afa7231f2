#pragma once

#include <QMenu>
#include <QPointer>
#include <Qsci/qsciscintilla.h>

// The Scintilla control as the editor needs it: the window's own context menu in place of
// Scintilla's, and the selection shown only while the control has the focus.
class ScintillaEditor : public QsciScintilla {
public:
    explicit ScintillaEditor(QWidget* parent);
    void SetContextMenu(QMenu* menu) { contextMenu_ = menu; }

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPointer<QMenu> contextMenu_;
};
