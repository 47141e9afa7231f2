/*
 * Converts between the document's bytes and QString, choosing UTF-8 or Latin-1 by the editor's
 * code page at each call.
 */
#include "DocumentCharacters.h"

#include "PointerResults.h"

#include <Qsci/qsciscintillabase.h>

bool HoldsUtf8(const QsciScintillaBase& editor) {
    return editor.SendScintilla(QsciScintillaBase::SCI_GETCODEPAGE) ==
           QsciScintillaBase::SC_CP_UTF8;
}

QString CharactersOf(const QsciScintillaBase& editor, std::string_view bytes) {
    const auto size = static_cast<qsizetype>(bytes.size());
    return HoldsUtf8(editor) ? QString::fromUtf8(bytes.data(), size)
                             : QString::fromLatin1(bytes.data(), size);
}

QString CharactersIn(const QsciScintillaBase& editor, long start, long end) {
    // An empty or reversed range gives an empty string without asking for a pointer.
    if (end <= start) {
        return {};
    }
    // Points into Scintilla's own buffer and holds only until the text changes, so the bytes are
    // decoded into a QString at once.
    const auto* bytes =
        static_cast<const char*>(SendForPointer(editor, QsciScintillaBase::SCI_GETRANGEPOINTER,
                                                static_cast<std::uintptr_t>(start), end - start));
    return CharactersOf(editor, std::string_view(bytes, static_cast<std::size_t>(end - start)));
}

QByteArray BytesOf(const QsciScintillaBase& editor, const QString& text) {
    // Characters above U+00FF have no Latin-1 byte and do not survive this way back.
    return HoldsUtf8(editor) ? text.toUtf8() : text.toLatin1();
}
