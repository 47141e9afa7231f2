/*
 * Joins a text view and a text document into one control and passes each request to the half that
 * handles it. Loading, saving and whole-text access go to the document, while wrapping, the
 * clipboard and the context menu go to the view. The constructor also gives the view two
 * callbacks, so that its commands and its waits for wrapping run inside Guarded.
 */
#include "RichEdit.h"

#include "Menus.h"
#include "runtime/Guarded.h"
#include "runtime/LongWork.h"

#include <QCoreApplication>

namespace {
// Ends every line with CR LF, the last one too: "a" and "b" give the six bytes a, CR, LF, b, CR,
// LF. An empty list gives an empty text.
std::string JoinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}
} // namespace

void TRichEditLines::LoadFromFile(const std::string& path) {
    editor_.Document().LoadFile(path);
}

void TRichEditLines::SaveToFile(const std::string& path) {
    editor_.Document().SaveFile(path);
}

bool TRichEditLines::IsOwnFile(const std::string& path) const {
    return editor_.Document().IsOwnFile(path);
}

// The document is built on the view, so view_ has to stay declared before document_. The lines
// member comes earlier still, which works because its constructor only stores the reference to
// this control.
TRichEdit::TRichEdit(QWidget* parent)
    : lines(*this)
    , view_(parent)
    , document_(view_) {
    AttachWidget(&view_.Widget());
    view_.SetRunUserCommand([](const std::function<void()>& command) { Guarded(command); });
    // The wait ends once the view reports no wrapping pending, and the view receives what Guarded
    // returns.
    view_.SetWaitForWrapping([this] {
        return Guarded([this] {
            LongWork::WaitFor(QCoreApplication::translate("Controls", "Wrapping lines\u2026"),
                              [this] { return !view_.WrappingPending(); });
        });
    });
}

void TRichEdit::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    static const PropertyTable<TRichEdit> properties = {
        {"Lines.Strings",
         [](auto& self, const auto& property, auto&) {
             self.document_.SetText(JoinLines(ListValue(property)));
         }},
        {"WordWrap",
         [](auto& self, const auto& property, auto&) {
             self.SetWordWrap(BooleanValue(property));
         }},
        {"PopupMenu",
         [](auto& self, const auto& property, auto& context) {
             // A name that belongs to something other than a TPopupMenu raises an error here.
             self.view_.SetContextMenu(ReferenceTo<TPopupMenu>(context, property).Menu());
         }},
        // The control is always borderless plain text, with scroll bars while the text needs
        // them and the selection hidden without the focus; only those settings are accepted.
        {"BorderStyle",
         [](auto&, const auto& property, auto&) {
             RequireIdentifier(property, "bsNone");
         }},
        {"ScrollBars",
         [](auto&, const auto& property, auto&) {
             RequireIdentifier(property, "ssBoth");
         }},
        {"HideSelection",
         [](auto&, const auto& property, auto&) {
             RequireIdentifier(property, "True");
         }},
        {"PlainText",
         [](auto&, const auto& property, auto&) {
             RequireIdentifier(property, "True");
         }},
    };
    if (!properties.Apply(*this, property, context)) {
        TControl::SetProperty(property, context);
    }
}

std::size_t TRichEdit::GetTextLen() const {
    return document_.PageTextLength();
}

// Room for the whole text takes GetTextLen() + 1 bytes: a text of 5 bytes needs a size of 6, the
// last for the NUL.
void TRichEdit::GetTextBuf(char* buffer, std::size_t size) const {
    document_.CopyPageText(buffer, size);
}

void TRichEdit::SetTextBuf(const char* buffer, std::size_t n) {
    // The explicit length keeps a NUL from ending the text early, and the buffer needs no
    // terminator.
    document_.SetPageText(std::string_view(buffer, n));
}

bool TRichEdit::WordWrap() const {
    return view_.WordWrap();
}

void TRichEdit::SetWordWrap(bool on) {
    view_.SetWordWrap(on);
}

void TRichEdit::CopyToClipboard() {
    view_.Copy();
}

void TRichEdit::CutToClipboard() {
    view_.Cut();
}

void TRichEdit::PasteFromClipboard() {
    view_.Paste();
}
