#pragma once

#include <QAccessibleWidget>

class EditsTold;
class QsciScintillaBase;
struct TextEdit;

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

// What assistive technology sees of the text control: its text, caret and selection in
// character offsets. QScintilla's own interface counts characters from the start of the text
// for every conversion and every caret move; this one finds a line through Scintilla's index of
// line starts in characters and counts only within that line, so each query costs about the
// same anywhere in the text. While the bytes are lent, the text answers as busy and empty.
class EditorAccessible : public QAccessibleWidget,
                         public QAccessibleTextInterface,
                         public QAccessibleEditableTextInterface {
public:
    EditorAccessible(QsciScintillaBase& editor, OutsideAccess& outside);

    // Makes this interface the one Qt hands out for our editor widgets, which must be
    // OutsideAccess as well, ahead of QScintilla's,
    // and has the editor tell assistive technology of its edits and caret moves. QScintilla
    // would count characters from the start of the text for every edit even with no screen
    // reader about; the editor leaves the notices it bases that on unsent.
    static void Install(QsciScintillaBase& editor, EditsTold& edits);
    // For a text replaced whole by another document.
    static void AnnounceNewText(QsciScintillaBase& editor);
    // For a text whose bytes were substituted where they are, every line changed, its length
    // kept.
    static void AnnounceSubstitution(QsciScintillaBase& editor);
    // For a document still empty, shown in a view of its own: while assistive technology
    // listens, its index of characters grows with the text as it is added, away from the
    // window, instead of being built whole at the first question.
    static void PrepareDocument(QsciScintillaBase& view);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    // Character offsets and byte positions, both ways.
    long OffsetOf(long position) const;
    long PositionOf(long offset) const;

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
    bool Utf8() const;
    QString Decode(const char* bytes, long n) const;
    // The byte range of the piece of text a boundary type names around a position; false
    // where there is none.
    bool Piece(long position, QAccessible::TextBoundaryType boundaryType, long* start,
               long* end) const;
    QString Range(long start, long end, int* startOffset, int* endOffset) const;
    long Length() const;
    void AnnounceEdit(const TextEdit& edit);
    void AnnounceCaret();

    QsciScintillaBase& editor_;
    OutsideAccess& outside_;
    long caretOffset_ = -1;
};
