#include "scintilla/MemoryGuard.h"

#include <Qsci/qsciscintillabase.h>
#include <gtest/gtest.h>
#include <new>

namespace {

using Base = QsciScintillaBase;

// Only Scintilla's note that memory ran out raises, once; the note is gone after it.
TEST(MemoryGuard, RaisesForAMemoryNoteOnceAndForNothingElse) {
    Base editor;
    editor.SendScintilla(Base::SCI_SETSTATUS, Base::SC_STATUS_BADALLOC);
    EXPECT_THROW(RaiseOnMemoryFailure(editor), std::bad_alloc);
    EXPECT_EQ(editor.SendScintilla(Base::SCI_GETSTATUS), Base::SC_STATUS_OK);
    EXPECT_NO_THROW(RaiseOnMemoryFailure(editor));
    editor.SendScintilla(Base::SCI_SETSTATUS, Base::SC_STATUS_FAILURE);
    EXPECT_NO_THROW(RaiseOnMemoryFailure(editor));
}

} // namespace
