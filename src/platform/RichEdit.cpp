/*
 * Presents a Scintilla editor as a plain text control. Text goes in and out whole, as bytes with a
 * length: the lines member loads and saves files through the same editor, and both loading and the
 * description's strings end in SetTextBuf, which picks the encoding and resets undo. The editor
 * holds the text and the wrap mode; nothing is duplicated here.
 */
#include "RichEdit.h"

#include "Menus.h"
#include "PlainTextFile.h"
#include "ScintillaEditor.h"

#include <QByteArrayView>
#include <algorithm>
#include <cstring>

namespace {
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        // The last line gets a break as well: "a" and "b" give "a\r\nb\r\n", six bytes.
        text += line + "\r\n";
    }
    return text;
}
} // namespace

void TRichEditLines::LoadFromFile(const std::string& path) {
    // The file is read in full before the editor is touched, so a failed read leaves the old text
    // in place.
    const std::string text = LoadPlainTextFile(path);
    editor_.SetTextBuf(text.data(), text.size());
}

void TRichEditLines::SaveToFile(const std::string& path) {
    // Points into Scintilla's own buffer, which spares a copy of the text. It holds only until the
    // document is next used, so nothing may edit the text before the save is done.
    const auto* text = reinterpret_cast<const char*>(
        editor_.Editor().SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    SavePlainTextFile(path, std::string_view(text, editor_.GetTextLen()));
}

TRichEdit::TRichEdit(QWidget* parent)
    : lines(*this)
    , editor_(new ScintillaEditor(parent)) // owned by the window
{
    AttachWidget(editor_);
    editor_->setFrameStyle(QFrame::NoFrame);
    for (int margin = 0; margin < editor_->margins(); ++margin) {
        editor_->setMarginWidth(margin, 0);
    }
    // Typed and pasted line breaks become CR LF, the form in which files are loaded, so the text
    // does not end up with mixed breaks.
    editor_->setEolMode(QsciScintilla::EolWindows);
    editor_->SendScintilla(QsciScintillaBase::SCI_SETPASTECONVERTENDINGS, 1ul);
    // The scroll width starts at one pixel and grows to the widest line displayed, so the
    // horizontal bar appears only when a line needs it.
    editor_->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1ul);
    editor_->SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 1ul);
    editor_->setUtf8(true);
}

void TRichEdit::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    const std::string& name = property.name;
    if (name == "Lines.Strings") {
        const std::string text = JoinLines(ListValue(property));
        SetTextBuf(text.data(), text.size());
    } else if (name == "WordWrap") {
        SetWordWrap(BooleanValue(property));
    } else if (name == "PopupMenu") {
        editor_->SetContextMenu(context.ReferenceTo<TPopupMenu>(property).Menu());
    } else if (name == "BorderStyle" || name == "ScrollBars" || name == "HideSelection" ||
               name == "PlainText") {
        // The control is always borderless plain text, with scroll bars while the text needs
        // them and the selection hidden without the focus; only those settings are accepted.
        const std::string& value = IdentifierValue(property);
        if (value != "bsNone" && value != "ssBoth" && value != "True") {
            BadValue(property);
        }
    } else {
        TControl::SetProperty(property, context);
    }
}

std::size_t TRichEdit::GetTextLen() const {
    // Counts bytes, not characters: a letter that takes two bytes in UTF-8 counts as 2.
    return static_cast<std::size_t>(editor_->SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
}

void TRichEdit::GetTextBuf(char* buffer, std::size_t size) const {
    if (size == 0) {
        return;
    }
    const auto* text = reinterpret_cast<const char*>(
        editor_->SendScintilla(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    // One byte is kept for the closing zero: a size of 5 takes four bytes of a longer text. The
    // cut goes by bytes and may fall inside a UTF-8 character.
    const std::size_t n = std::min(size - 1, GetTextLen());
    std::memcpy(buffer, text, n);
    buffer[n] = '\0';
}

void TRichEdit::SetTextBuf(const char* buffer, std::size_t n) {
    // Bytes that are not UTF-8 show one character per byte instead of being mangled.
    editor_->setUtf8(QByteArrayView(buffer, static_cast<qsizetype>(n)).isValidUtf8());
    // Collection is off so that undo cannot bring back the previous text or keep a copy of it. The
    // steps recorded earlier refer to that text, so they are emptied at the end.
    editor_->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 0ul);
    editor_->SendScintilla(QsciScintillaBase::SCI_CLEARALL);
    // The explicit length lets zero bytes through.
    editor_->SendScintilla(QsciScintillaBase::SCI_APPENDTEXT, static_cast<uintptr_t>(n), buffer);
    editor_->SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1ul);
    editor_->SendScintilla(QsciScintillaBase::SCI_EMPTYUNDOBUFFER);
}

bool TRichEdit::WordWrap() const {
    return editor_->wrapMode() != QsciScintilla::WrapNone;
}

void TRichEdit::SetWordWrap(bool on) {
    editor_->setWrapMode(on ? QsciScintilla::WrapWord : QsciScintilla::WrapNone);
}

void TRichEdit::CopyToClipboard() {
    editor_->copy();
}

void TRichEdit::CutToClipboard() {
    editor_->cut();
}

void TRichEdit::PasteFromClipboard() {
    // The paste setting made in the constructor converts the line breaks.
    editor_->paste();
}
