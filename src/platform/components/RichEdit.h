#pragma once

#include "Control.h"
#include "scintilla/ScintillaEditor.h"

#include <QPointer>
#include <cstddef>
#include <string>
#include <string_view>

class TRichEdit;

// The editor's text as lines of a plain text file.
class TRichEditLines {
public:
    explicit TRichEditLines(TRichEdit& editor)
        : editor_(editor) {}

    // Raises EFOpenError; the text is unchanged then.
    void LoadFromFile(const std::string& path);
    // Raises EFCreateError or EWriteError.
    void SaveToFile(const std::string& path);

private:
    TRichEdit& editor_;
};

// The text control. Its text is bytes, every line break CR LF; they move in and out unchanged.
class TRichEdit : public TControl {
public:
    explicit TRichEdit(QWidget* parent);
    void SetProperty(const DescriptionProperty& property, DescriptionContext& context) override;

    std::size_t GetTextLen() const;
    // Copies at most size - 1 bytes of the text and a NUL.
    void GetTextBuf(char* buffer, std::size_t size) const;
    // Replaces the whole text by n bytes, NULs included, starting a fresh undo history. Raises
    // std::bad_alloc, the text unchanged, when the new text does not fit in memory.
    void SetTextBuf(const char* buffer, std::size_t n);

    bool WordWrap() const;
    void SetWordWrap(bool on);
    void CopyToClipboard();
    void CutToClipboard();
    void PasteFromClipboard();

    ScintillaEditor& Editor() const { return *editor_; }
    // The whole text, valid until the next change.
    std::string_view Text() const;

    TRichEditLines lines;
    TRichEditLines* const Lines = &lines;

private:
    QPointer<ScintillaEditor> editor_;
};
