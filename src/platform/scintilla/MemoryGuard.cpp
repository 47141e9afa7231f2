/*
 * Clears Scintilla's out-of-memory status before throwing, so that one failed edit is not raised
 * again by a later call.
 */
#include "MemoryGuard.h"

#include <Qsci/qsciscintillabase.h>
#include <new>

void RaiseOnMemoryFailure(QsciScintillaBase& editor) {
    if (editor.SendScintilla(QsciScintillaBase::SCI_GETSTATUS) ==
        QsciScintillaBase::SC_STATUS_BADALLOC) {
        editor.SendScintilla(QsciScintillaBase::SCI_SETSTATUS, QsciScintillaBase::SC_STATUS_OK);
        throw std::bad_alloc();
    }
}
