#pragma once

#include "SubstitutionHistory.h"
#include "TextChanges.h"
#include "TextOrigin.h"
#include "codepages/MultiBytePage.h"
#include "textview/TextView.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The editor's text as a document of a plain text file: where it came from, loading and saving
// it, replacing it whole, substituting its bytes in place with undo, and one stream of every
// change for whoever follows it. Its text is bytes, every line break CR LF; they move in and
// out unchanged.
class TextDocument final {
public:
    explicit TextDocument(TextView& view);

    // The file goes into a new text, which replaces the old one only once it is whole; read in
    // the encoding given, else in the one its bytes suggest. Raises EFOpenError; the text is
    // unchanged then.
    void LoadFile(const std::string& path, std::optional<FileEncoding> encoding = std::nullopt);
    // In the encoding of the file last loaded. Raises EFCreateError or EWriteError, the file
    // untouched when the text cannot be written in its encoding.
    void SaveFile(const std::string& path);
    // The encoding of the file last loaded, and how many of its bytes were not UTF-8 in a UTF-8
    // text (kept as they are).
    FileEncoding Encoding() const { return origin_.Encoding(); }
    std::uint64_t BytesNotUtf8() const { return bytesNotUtf8_; }
    // The path of the file last loaded; empty before any.
    const std::string& LoadedPath() const { return loadedPath_; }
    // Whether the text was changed since it was last loaded or saved (or, never, since it began).
    bool ChangedSinceFile();
    // Told after each file loaded.
    void SetOnLoaded(std::function<void()> told) { onLoaded_ = std::move(told); }
    bool IsOwnFile(const std::string& path) const { return origin_.IsOwnFile(path); }

    std::string_view Text() const { return view_.Text(); }
    // Copies at most size - 1 bytes of the text and a NUL.
    void CopyText(char* buffer, std::size_t size) const;
    // A new text of the same shape that one byte substitution makes of the old (a cipher's) is
    // written in place: caret, selection and view stay, and it is one undo step that costs its
    // table. Any other starts a fresh undo history, and raises std::bad_alloc, the text
    // unchanged, when it does not fit in memory.
    void SetText(std::string_view text);
    // The text as the ciphers take and give it: in an East Asian code page, the bytes it is
    // written in (a new one, decoded, takes the place of what it changes as one edit, with the
    // selection and view kept); in any other encoding the text's own bytes, as above.
    std::size_t PageTextLength() const;
    void CopyPageText(char* buffer, std::size_t size) const;
    void SetPageText(std::string_view bytes);
    // Puts bytes in place of a range of the text, as an edit of its own.
    void Replace(std::size_t position, std::size_t length, std::string_view bytes) {
        view_.Replace(position, length, bytes);
    }
    // Every byte of the text goes through the table, as one undo step.
    void Substitute(const ByteTable& table) { history_.Apply(table); }
    // Every byte of what is selected goes through the table, in one undo step, the selection
    // and the view as they were; false when nothing is selected. Raises EAbort when the user
    // cancels, the text as it was.
    bool SubstituteSelection(const ByteTable& table);
    // The same over the parts given; for a journal replayed.
    void SubstituteIn(const ByteTable& table, std::vector<TextRange> parts) {
        history_.Apply(table, std::move(parts));
    }
    // Every byte of the text in its East Asian code page goes through the table, as one undo
    // step; for a journal replayed. False, the text as it was, unless the text is in such a page
    // and comes back from its bytes there, and the table keeps their shape.
    bool SubstituteInPage(const ByteTable& table);
    // Undo and redo start from the text as it is.
    void ForgetUndoHistory();

    // Every change of the text from now on goes to `follower`, which outlives this document.
    void SetChangeFollower(TextChanges* follower) { follower_ = follower; }
    TextChanges* ChangeFollower() const { return follower_; }

private:
    // The East Asian code page the text is in, if it is.
    std::optional<MultiBytePage> MultiByteCodePage() const;
    // Whether the text's bytes in the page can be substituted a piece at a time.
    bool SubstitutableInPage(MultiBytePage page) const;
    bool SubstituteInPage(MultiBytePage page, std::string_view bytes);
    // The part of the text that differs from `text` is replaced, in one undo step.
    void ReplaceChangedPart(std::string_view text);
    bool SubstituteInPlace(std::string_view text);
    void SubstitutePageBytesIn(MultiBytePage page, const ByteTable& table,
                               const std::vector<TextRange>& parts);
    void ShowNewText(TextView::NewText& text);
    void RememberSaved(const std::string& path, const std::optional<FileStamp>& written,
                       bool overLoadedFile, std::uint32_t checksum);
    void TellBecameFile(const std::string& path, std::uint32_t checksum);
    void TellEdit(const TextEdit& edit);
    // What the view takes in and how it draws bytes without a character, by the encoding.
    void HoldCharactersOf(FileEncoding encoding);

    TextView& view_;
    TextOrigin origin_;
    SubstitutionHistory history_;
    TextChanges* follower_ = nullptr;
    std::uint64_t bytesNotUtf8_ = 0;
    bool changedSinceFile_ = false;
    // Every change of the text counted, and the length of the text in its East Asian code page as
    // it stood at one of them.
    std::uint64_t changes_ = 0;
    mutable std::size_t pageLength_ = 0;
    mutable std::optional<std::uint64_t> pageLengthAt_;
    // The change at which the text was last made of bytes in that page (read from a file, or
    // substituted there), so that it reads back from them.
    std::optional<std::uint64_t> readFromPageAt_;
    std::string loadedPath_;
    std::function<void()> onLoaded_;
};
