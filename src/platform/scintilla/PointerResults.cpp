/*
 * Asks the editor for Scintilla's direct function and instance pointer on each call, then calls
 * that function itself, so the result never passes through a long.
 */
#include "PointerResults.h"

void* SendForPointer(const QsciScintillaBase& editor, unsigned int message, std::uintptr_t wParam,
                     std::intptr_t lParam) {
    using Entry = std::intptr_t (*)(void* scintilla, unsigned int, std::uintptr_t, std::intptr_t);
    const auto entry = reinterpret_cast<Entry>(
        editor.SendScintillaPtrResult(QsciScintillaBase::SCI_GETDIRECTFUNCTION));
    void* scintilla = editor.SendScintillaPtrResult(QsciScintillaBase::SCI_GETDIRECTPOINTER);
    return reinterpret_cast<void*>(entry(scintilla, message, wParam, lParam));
}
