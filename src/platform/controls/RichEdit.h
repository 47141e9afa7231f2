#pragma once

#include "Control.h"
#include "document/TextChanges.h"
#include "scintilla/TextView.h"
#include "text/ByteSubstitution.h"
#include "text/FileEncoding.h"
#include "text/FileIdentity.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TRichEdit;

// The editor's text as lines of a plain text file. The file's encoding is kept from the last
// file loaded and used again on saving: a byte order mark stays outside the text, and a UTF-16
// file's text is edited as UTF-8.
class TRichEditLines {
public:
    explicit TRichEditLines(TRichEdit& editor)
        : editor_(editor) {}

    // Raises EFOpenError; the text is unchanged then.
    void LoadFromFile(const std::string& path);
    // Raises EFCreateError or EWriteError, the file untouched when the text cannot be written in
    // its encoding.
    void SaveToFile(const std::string& path);
    // Whether the file at path, by whatever name, is the one the text was last loaded from, or
    // the one it was last saved to.
    bool IsOwnFile(const std::string& path) const;

private:
    void RememberSaved(const std::string& path, const std::optional<FileIdentity>& written,
                       bool overLoadedFile, std::uint32_t checksum);
    void TellBecameFile(const std::string& path, std::uint32_t checksum);

    TRichEdit& editor_;
    // Both taken afresh by a save to them: a save may put a new file in the old one's place, and
    // the old file's inode number then goes to the next file made.
    std::optional<FileIdentity> loadedFile_;
    std::optional<FileIdentity> savedFile_;
    FileEncoding encoding_ = FileEncoding::Bytes;
};

// The text control. Its text is bytes, every line break CR LF; they move in and out unchanged.
class TRichEdit : public TControl {
public:
    explicit TRichEdit(QWidget* parent);
    void SetProperty(const DescriptionProperty& property, DescriptionContext& context) override;

    std::size_t GetTextLen() const;
    // Copies at most size - 1 bytes of the text and a NUL.
    void GetTextBuf(char* buffer, std::size_t size) const;
    // Replaces the whole text by n bytes, NULs included. A new text of the same shape that one
    // byte substitution makes of the old (a cipher's) is written in place: caret, selection and
    // view stay, and it is one undo step that costs its table. Any other starts a fresh undo
    // history, and raises std::bad_alloc, the text unchanged, when it does not fit in memory.
    void SetTextBuf(const char* buffer, std::size_t n);

    bool WordWrap() const;
    void SetWordWrap(bool on);
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();

    TextView& View() { return view_; }
    // The whole text, valid until the next change.
    std::string_view Text() const;

    // Every change of the text from now on goes to `follower`, which outlives this control.
    void SetChangeFollower(TextChanges* follower) { follower_ = follower; }
    TextChanges* ChangeFollower() const { return follower_; }
    // Every byte of the text goes through the table, as one undo step.
    void Substitute(const ByteTable& table);
    // Undo and redo start from the text as it is.
    void ForgetUndoHistory();

    TRichEditLines lines;
    TRichEditLines* const Lines = &lines;

private:
    friend class TRichEditLines;

    bool SubstituteInPlace(std::string_view text);
    // Puts back what it changed when the user cancels.
    void SubstituteBytes(const ByteTable& table);
    void ShowNewText(TextView::NewText& text);
    void TellEdit(const TextEdit& edit);

    TextView view_;
    // The substitutions in the current document's undo history, by their tokens there.
    std::vector<ByteTable> substitutions_;
    TextChanges* follower_ = nullptr;
};
