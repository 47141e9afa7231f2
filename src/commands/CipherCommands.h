#pragma once

#include "EditorSurface.h"
#include "RotationCiphers.h"

#include <array>
#include <cstddef>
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

// A cipher as what it makes of each byte value. It changes ASCII bytes alone, which every
// encoding the text is held in keeps as themselves, so the selection's bytes go through the
// table where they are, and the rest of the text is not read.
template <typename Rotate> std::array<unsigned char, 256> CipherTable(Rotate rotate) {
    std::array<char, 256> bytes{};
    for (std::size_t value = 0; value < bytes.size(); ++value) {
        bytes[value] = static_cast<char>(value);
    }
    rotate(bytes.data(), bytes.size());
    std::array<unsigned char, 256> table{};
    for (std::size_t value = 0; value < bytes.size(); ++value) {
        table[value] = static_cast<unsigned char>(bytes[value]);
    }
    return table;
}

template <SelectionCipherSurface Form, typename Rotate>
void RotateSelection(Form& form, Rotate rotate) {
    if (!form.RichEdit1->SubstituteSelection(CipherTable(rotate))) {
        form.SayNothingSelected();
    }
}

template <SelectionCipherSurface Form> void Rot13Selection(Form& form) {
    const bool numbers = form.ToolButton_ConvertNumbers->Down();
    RotateSelection(form, [numbers](char* text, std::size_t n) { Rot13Text(text, n, numbers); });
}

template <SelectionCipherSurface Form> void Rot47Selection(Form& form) {
    RotateSelection(form, [](char* text, std::size_t n) { Rot47Text(text, n); });
}

template <WordWrapSurface Form> void WordWrap(Form& form) {
    form.RichEdit1->SetWordWrap(form.ToolButton_WordWrap->Down());
}

} // namespace commands
