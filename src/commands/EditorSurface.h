#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <string>

// What the commands need of a window, named as the window's own components are named, so the
// real main window and the tests' recording fake both satisfy it as they stand.
namespace commands {

template <typename Form>
concept CipherSurface = requires(Form& form, char* buffer, std::size_t n) {
    { form.ToolButton_ConvertNumbers->Down() } -> std::convertible_to<bool>;
    { form.RichEdit1->GetTextLen() } -> std::convertible_to<std::size_t>;
    form.RichEdit1->GetTextBuf(buffer, n);
    form.RichEdit1->SetTextBuf(buffer, n);
};

template <typename Form>
concept SelectionCipherSurface = requires(Form& form, const std::array<unsigned char, 256>& table) {
    { form.ToolButton_ConvertNumbers->Down() } -> std::convertible_to<bool>;
    { form.RichEdit1->SubstituteSelection(table) } -> std::convertible_to<bool>;
    form.SayNothingSelected();
};

template <typename Form>
concept WordWrapSurface = requires(Form& form, bool on) {
    { form.ToolButton_WordWrap->Down() } -> std::convertible_to<bool>;
    form.ToolButton_WordWrap->SetDown(on);
    form.RichEdit1->SetWordWrap(on);
};

template <typename Form>
concept FileSurface = WordWrapSurface<Form> && requires(Form& form, const std::string& path) {
    { form.CurrentFileName } -> std::convertible_to<std::string>;
    { form.OpenDialog1->Execute() } -> std::convertible_to<bool>;
    { form.OpenDialog1->FileName() } -> std::convertible_to<std::string>;
    { form.SaveDialog1->Execute() } -> std::convertible_to<bool>;
    { form.SaveDialog1->FileName() } -> std::convertible_to<std::string>;
    form.SaveDialog1->SetFileName(path);
    form.RichEdit1->Lines->LoadFromFile(path);
    form.RichEdit1->Lines->SaveToFile(path);
};

} // namespace commands
