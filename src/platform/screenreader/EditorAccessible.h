#pragma once

#include "AccessibleText.h"

#include <QAccessibleWidget>

class QsciScintillaBase;

// What the editor an EditorAccessible serves offers assistive technology besides Scintilla's
// messages.
class OutsideAccess {
public:
    // Puts text in place of the byte range, or refuses it with the reason shown, as for typed or
    // pasted text.
    virtual void ReplaceFromOutside(long start, long end, const QString& text) = 0;
    // Whether the text's bytes are being changed elsewhere, so that none may be read.
    virtual bool BytesLent() const = 0;

protected:
    ~OutsideAccess() = default;
};

// What assistive technology asks of the text control and does to it: the text, caret and
// selection as AccessibleText counts them (QScintilla's own interface counts characters from the
// start of the text for every conversion and every caret move), and edits, which go through the
// editor's refusal as typed text does. While the bytes are lent, the text answers as busy and
// empty.
class EditorAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    EditorAccessible(QsciScintillaBase& editor, OutsideAccess& outside);

    // Makes this interface the one Qt hands out for the editor, which must be OutsideAccess as
    // well, ahead of QScintilla's.
    static void Serve(QsciScintillaBase& editor);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    using QAccessibleWidget::text;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    long Send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
    // A piece around an offset, or none.
    QString PieceText(long position, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                      int* endOffset) const;

    QsciScintillaBase& editor_;
    OutsideAccess& outside_;
    AccessibleText text_;
};
