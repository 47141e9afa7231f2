#pragma once

#include "scintilla/ScintillaDocument.h"

#include <Qsci/qsciscintillabase.h>
#include <functional>
#include <string_view>
#include <thread>

// Shows the bytes as the editor's whole text, the room reserved on another thread as the
// program reserves it.
inline void ShowText(QsciScintillaBase& editor, std::string_view bytes, bool utf8) {
    const auto elsewhere = [](const std::function<void()>& work) {
        std::thread(work).join();
    };
    ScintillaDocumentBuilder document(editor, bytes.size(), utf8, elsewhere);
    document.Append(bytes.data(), bytes.size());
    document.ShowIn(editor);
}

inline std::string_view ShownBytes(QsciScintillaBase& editor) {
    return {static_cast<const char*>(
                editor.SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER)),
            static_cast<std::size_t>(editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH))};
}
