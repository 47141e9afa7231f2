#include "ScintillaDocument.h"

#include "PointerResults.h"

#include <QAccessible>
#include <algorithm>
#include <new>

// Scintilla's loader interface, as the library defines it; the installed headers do not ship it.
class ScintillaDocumentBuilder::Loader {
public:
    virtual int Release() = 0;
    virtual int AddData(const char* data, std::ptrdiff_t length) = 0;
    virtual void* ConvertToDocument() = 0;

protected:
    ~Loader() = default;
};

// The loader's dynamic type is Scintilla's own class, which the sanitizer's type check cannot
// see behind this declaration of the same interface; calls through it are exempt from that check.
#define QUIRLPAD_CALLS_SCINTILLA_LOADER __attribute__((no_sanitize("vptr")))

namespace {
// Documents hold bytes only: no style byte per character, since nothing is ever styled. From
// 512 MiB on their positions are 64-bit, so a text past 2 GiB is shown and edited right; below
// that 32-bit positions keep loading about a quarter faster, and a smaller text would need more
// than 1.5 GiB pasted into it to reach 2 GiB.
long DocumentOptions(std::size_t expectedBytes) {
    constexpr std::size_t kLarge = std::size_t{512} << 20;
    return QsciScintillaBase::SC_DOCUMENTOPTION_STYLES_NONE |
           (expectedBytes >= kLarge ? QsciScintillaBase::SC_DOCUMENTOPTION_TEXT_LARGE : 0);
}

// Scintilla grows its buffer, copying the whole text while a key waits, whenever the room left
// is not strictly larger than what comes in. Room in proportion to the text keeps a long run of
// typing in a big text, and the pastes of an ordinary day, clear of that copy.
std::size_t RoomForTyping(std::size_t expectedBytes) {
    constexpr std::size_t kLeast = std::size_t{64} << 10;
    return std::max(kLeast, expectedBytes / 100);
}

// A view that wraps lines would lay out every line of the new document at once; wrapping is
// switched on again once the document is in place, and then goes from the screen outwards.
void Adopt(QsciScintillaBase& editor, void* document) {
    const long wrap = editor.SendScintilla(QsciScintillaBase::SCI_GETWRAPMODE);
    editor.SendScintilla(QsciScintillaBase::SCI_SETWRAPMODE, QsciScintillaBase::SC_WRAP_NONE);
    editor.SendScintilla(QsciScintillaBase::SCI_SETDOCPOINTER, 0ul, document);
    editor.SendScintilla(QsciScintillaBase::SCI_SETWRAPMODE, wrap);
    editor.SendScintilla(QsciScintillaBase::SCI_RELEASEDOCUMENT, 0ul, document);
    editor.SendScintilla(QsciScintillaBase::SCI_SETEOLMODE, QsciScintillaBase::SC_EOL_CRLF);
}
} // namespace

QUIRLPAD_CALLS_SCINTILLA_LOADER
ScintillaDocumentBuilder::ScintillaDocumentBuilder(
    QsciScintillaBase& editor, std::size_t expectedBytes, bool utf8,
    const std::function<void(const std::function<void()>&)>& aside)
    : loader_(static_cast<Loader*>(SendForPointer(editor, QsciScintillaBase::SCI_CREATELOADER, 0,
                                                  DocumentOptions(expectedBytes)))) {
    if (loader_ == nullptr) {
        throw std::bad_alloc();
    }
    // The loader is the document it fills; a view of its own, which nobody sees, sets how the
    // empty document shows its bytes and reserves its room. Reserved here rather than by the
    // loader's creation, a failure leaves the document to its owner instead of leaking it.
    // Nothing on the window's thread reaches the scratch view or its document while the room is
    // reserved aside, and reserving tells no view of it.
    QsciScintillaBase scratch;
    scratch.SendScintilla(QsciScintillaBase::SCI_SETDOCPOINTER, 0ul, loader_->ConvertToDocument());
    scratch.SendScintilla(QsciScintillaBase::SCI_SETCODEPAGE,
                          utf8 ? long{QsciScintillaBase::SC_CP_UTF8} : 0l);
    // While assistive technology listens, the index of characters it reads by grows with the
    // text as it is added, away from the window, instead of being built whole at its first
    // question.
    if (QAccessible::isActive()) {
        scratch.SendScintilla(QsciScintillaBase::SCI_ALLOCATELINECHARACTERINDEX,
                              QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16);
    }
    const auto room = static_cast<unsigned long>(expectedBytes + RoomForTyping(expectedBytes));
    aside([&scratch, room] { scratch.SendScintilla(QsciScintillaBase::SCI_ALLOCATE, room); });
    if (scratch.SendScintilla(QsciScintillaBase::SCI_GETSTATUS) ==
        QsciScintillaBase::SC_STATUS_BADALLOC) {
        throw std::bad_alloc();
    }
}

ScintillaDocumentBuilder::~ScintillaDocumentBuilder() = default;

QUIRLPAD_CALLS_SCINTILLA_LOADER void
ScintillaDocumentBuilder::ReleaseLoader::operator()(Loader* loader) const {
    loader->Release();
}

QUIRLPAD_CALLS_SCINTILLA_LOADER void ScintillaDocumentBuilder::Append(const char* data,
                                                                      std::size_t n) {
    if (loader_->AddData(data, static_cast<std::ptrdiff_t>(n)) != 0) {
        throw std::bad_alloc();
    }
}

QUIRLPAD_CALLS_SCINTILLA_LOADER void ScintillaDocumentBuilder::ShowIn(QsciScintillaBase& editor) {
    void* document = loader_.release()->ConvertToDocument();
    Adopt(editor, document);
    editor.SendScintilla(QsciScintillaBase::SCI_SETUNDOCOLLECTION, 1ul);
}

void ClearDocument(QsciScintillaBase& editor) {
    Adopt(editor,
          SendForPointer(editor, QsciScintillaBase::SCI_CREATEDOCUMENT, 0, DocumentOptions(0)));
}
