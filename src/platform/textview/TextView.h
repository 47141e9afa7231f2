#pragma once

#include "scintilla/TextEdit.h"

#include <QPointer>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QMenu;
class QWidget;
class ScintillaEditor;
class ScintillaDocumentBuilder;

// A stretch of the text in byte positions: where the selection's anchor is and where its caret.
struct TextRange {
    std::size_t from = 0;
    std::size_t to = 0;
    bool operator==(const TextRange&) const = default;
};

// The text control as everything outside this folder sees it: a borderless plain text view of
// bytes, positions counted in bytes. How it is drawn and kept is this folder's business alone.
class TextView {
public:
    // The view's widget belongs to parent. It starts empty, without word wrap.
    explicit TextView(QWidget* parent);

    // Where keys and the focus go.
    QWidget& Widget() const;
    // Where the mouse and drops meet the text.
    QWidget& Viewport() const;

    std::size_t Length() const;
    // The whole text, valid until the next change.
    std::string_view Text() const;

    // Runs work off the window's thread and returns once it is done.
    using RunAside = std::function<void(const std::function<void()>& work)>;

    // A whole new text, built away from the view, that replaces the shown one only once it is
    // whole; dropped unshown, it is freed.
    class NewText {
    public:
        // Reserves room for the expected number of bytes and for typing, through `aside`, since
        // for a big text that takes long. The text shows its bytes as UTF-8 characters, or one
        // character per byte when they are not UTF-8.
        NewText(TextView& view, std::size_t expectedBytes, bool utf8, const RunAside& aside);
        ~NewText();
        NewText(const NewText&) = delete;
        NewText& operator=(const NewText&) = delete;
        // Raises std::bad_alloc when the text cannot grow.
        void Append(std::string_view bytes);

    private:
        friend class TextView;
        std::unique_ptr<ScintillaDocumentBuilder> builder_;
    };
    // The old text goes, and with it its undo history.
    void Show(NewText& text);

    bool WordWrap() const;
    // Lines on screen are wrapped at once, the rest while the program is idle.
    void SetWordWrap(bool on);
    bool WrappingPending() const;
    // Until the rest is wrapped, a click, or a key that may take the caret beyond the first
    // screen, first waits through `wait`; it returns false when the user gave up, and the click
    // or key is dropped.
    void SetWaitForWrapping(std::function<bool()> wait);

    void Copy();
    void Cut();
    // Raises Exception when the text cannot hold what is on the clipboard, std::bad_alloc when
    // memory runs out; the text is unchanged then.
    void Paste();

    std::size_t Caret() const;
    // Moves the caret, the selection going, and scrolls it into view.
    void MoveCaretTo(std::size_t position);
    TextRange Selection() const;
    // What is selected, start before end, in the text's order and apart: the selection, or the
    // parts of a rectangular or multiple one; none when nothing is.
    std::vector<TextRange> SelectedParts() const;
    // Selects exactly these parts, a selection each, the last one's caret the caret.
    void SelectParts(const std::vector<TextRange>& parts);
    void Select(TextRange range);
    std::size_t LineCount() const;
    std::size_t LineStart(std::size_t line) const;
    std::size_t LineOf(std::size_t position) const;
    std::size_t FirstVisibleLine() const;
    void ScrollToLine(std::size_t line);

    // The text's bytes, lent to be changed where they are, on any thread, length and line breaks
    // kept. While they are lent the window reads none of them: it paints nothing of the text,
    // wraps no lines, and tells assistive technology that the text is busy.
    class BytesInPlace {
    public:
        explicit BytesInPlace(TextView& view);
        // Gives them back unshown, as they are.
        ~BytesInPlace();
        BytesInPlace(const BytesInPlace&) = delete;
        BytesInPlace& operator=(const BytesInPlace&) = delete;
        char* Bytes() const { return bytes_; }
        // Gives them back, then lays out and shows again what changed, and announces the new text.
        void ShowChanged();

    private:
        QPointer<ScintillaEditor> editor_;
        char* bytes_;
    };
    // A change made in place becomes a step of the undo history by its caller's token. When undo
    // or redo reaches it, `perform` carries it out (undo tells which way); when that returns
    // false, the history goes back to where it was.
    void AddOwnHistoryStep(int token);
    void ForgetUndoHistory();
    void SetPerformOwnHistoryStep(std::function<bool(int token, bool undo)> perform);

    // Told of every edit of the text by typing, pasting, undo and redo (not of changes made in
    // place, nor of whole new texts): an insertion once its bytes are in, or a deletion.
    void SetOnEdit(std::function<void(const TextEdit&)> told);
    // Tells at once of an insertion not told yet.
    void TellPendingEdit();
    // The text changed outside the undo history and untold to those who follow edits, for a change
    // whose maker keeps it as a history step of its own and tells of it itself; a screen reader
    // hears it as one substitution.
    class Rewriting {
    public:
        // The n bytes from `position`, valid until the next change.
        std::string_view Bytes(std::size_t position, std::size_t n) const;
        // Raises std::bad_alloc, the text as it was, when memory runs out.
        void Replace(std::size_t position, std::size_t length, std::string_view bytes);

    private:
        friend class TextView;
        explicit Rewriting(ScintillaEditor& editor)
            : editor_(editor) {}
        ScintillaEditor& editor_;
    };
    // Takes room for `room` bytes of text first, raising std::bad_alloc, the text as it was, when
    // there is none; then `work` changes the text. The selection and the first line shown stay
    // where they still fit.
    void Rewrite(std::size_t room, const std::function<void(Rewriting&)>& work);
    // Puts bytes in place of a range of the text, as an edit of its own, one undo step.
    void Replace(std::size_t position, std::size_t length, std::string_view bytes);
    // Puts each part's bytes in its place, the parts in the text's order and apart, as one undo
    // step; a screen reader is told of it as of a cipher's substitution, not of each edit.
    void ReplaceParts(const std::vector<TextRange>& parts,
                      const std::vector<std::string_view>& bytes);

    // The characters a UTF-8 text holds from now on, and what its encoding is called, for the
    // message that refuses any other (typed, pasted, dropped, from an input method or a screen
    // reader); every character when `holds` is empty. `shownAsByteValues` are drawn as the
    // value of the byte each stands for ("x81") in place of a glyph.
    void
    SetHeldCharacters(const QString& encodingName, std::function<bool(char32_t)> holds,
                      const std::vector<std::pair<char32_t, unsigned char>>& shownAsByteValues);

    // Shown for the mouse's right button, the Menu key and Shift+F10.
    void SetContextMenu(QMenu* menu);
    // What the user asks for by a key or a click runs through `run`, which reports its errors.
    void SetRunUserCommand(std::function<void(const std::function<void()>& command)> run);

private:
    // Within an undo step begun by the caller.
    void ReplaceWithin(std::size_t position, std::size_t length, std::string_view bytes);

    QPointer<ScintillaEditor> editor_;
};
