#pragma once

#include <Qsci/qsciscintillabase.h>
#include <cstdint>

// Sends a message whose result is a pointer. QScintilla's SendScintilla returns long, which on
// Windows is narrower than a pointer; Scintilla's own entry returns the full width.
void* SendForPointer(const QsciScintillaBase& editor, unsigned int message,
                     std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
