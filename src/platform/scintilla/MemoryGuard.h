#pragma once

class QsciScintillaBase;

// Scintilla keeps its text as it was when memory runs out during an edit and only notes it in
// its status; this raises std::bad_alloc for such a note, clearing it.
void RaiseOnMemoryFailure(QsciScintillaBase& editor);
