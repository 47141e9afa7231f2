#pragma once

#include "EditorSurface.h"
#include "RotationCiphers.h"

#include <memory>

namespace commands {

// The whole text is read into a buffer of our own, rotated and written back by its length, so
// NUL bytes in the text survive the round trip.
template <CipherSurface Form, typename Rotate> void RotateWholeText(Form& form, Rotate rotate) {
    const std::size_t n = form.RichEdit1->GetTextLen();
    const auto buffer = std::make_unique_for_overwrite<char[]>(n + 1);
    form.RichEdit1->GetTextBuf(buffer.get(), n + 1);
    rotate(buffer.get(), n);
    form.RichEdit1->SetTextBuf(buffer.get(), n);
}

template <CipherSurface Form> void Rot13(Form& form) {
    const bool numbers = form.ToolButton_ConvertNumbers->Down();
    RotateWholeText(form, [numbers](char* text, std::size_t n) { Rot13Text(text, n, numbers); });
}

template <CipherSurface Form> void Rot47(Form& form) {
    RotateWholeText(form, [](char* text, std::size_t n) { Rot47Text(text, n); });
}

template <WordWrapSurface Form> void WordWrap(Form& form) {
    form.RichEdit1->SetWordWrap(form.ToolButton_WordWrap->Down());
}

} // namespace commands
