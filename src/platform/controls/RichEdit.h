#pragma once

#include "Control.h"
#include "document/TextDocument.h"
#include "textview/TextView.h"

#include <cstddef>
#include <string>

class TRichEdit;

// The text as the lines of a plain text file.
class TRichEditLines {
public:
    explicit TRichEditLines(TRichEdit& editor)
        : editor_(editor) {}

    // Raises EFOpenError; the text is unchanged then.
    void LoadFromFile(const std::string& path);
    // Raises EFCreateError or EWriteError, the file untouched when the text cannot be written in
    // the encoding of the file last loaded.
    void SaveToFile(const std::string& path);
    // Whether the file at path, by whatever name, is the one the text was last loaded from, or
    // the one it was last saved to.
    bool IsOwnFile(const std::string& path) const;

private:
    TRichEdit& editor_;
};

// The text control: a view of the text and the document it shows.
class TRichEdit : public TControl {
public:
    explicit TRichEdit(QWidget* parent);
    void SetProperty(const DescriptionProperty& property, DescriptionContext& context) override;

    std::size_t GetTextLen() const;
    // Copies at most size - 1 bytes of the text and a NUL.
    void GetTextBuf(char* buffer, std::size_t size) const;
    // Replaces the whole text by n bytes, NULs included (see TextDocument::SetPageText).
    void SetTextBuf(const char* buffer, std::size_t n);

    // Every byte of what is selected goes through the table, in one undo step; false when
    // nothing is selected (see TextDocument::SubstituteSelection).
    bool SubstituteSelection(const ByteTable& table) {
        return document_.SubstituteSelection(table);
    }

    bool WordWrap() const;
    void SetWordWrap(bool on);
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();

    TextView& View() { return view_; }
    TextDocument& Document() { return document_; }
    const TextDocument& Document() const { return document_; }

    TRichEditLines lines;
    TRichEditLines* const Lines = &lines;

private:
    TextView view_;
    TextDocument document_;
};
