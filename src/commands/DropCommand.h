#pragma once

#include <string>

namespace commands {

// Asking for the file at this index returns how many files the drop holds.
inline constexpr unsigned kDropFileCount = 0xFFFFFFFFu;

// DragQueryFileA and DragFinish are found by argument-dependent lookup on the drop handle, so
// the window's platform and the tests each bring their own.
template <typename Form, typename Drop> void DropFiles(Form& form, Drop drop) {
    struct ReleaseDrop {
        Drop drop;
        ~ReleaseDrop() { DragFinish(drop); }
    } release{drop};

    if (DragQueryFileA(drop, kDropFileCount, nullptr, 0) == 0) {
        return;
    }
    // Asked for its length first, the path is never cut short into another file's name.
    const unsigned length = DragQueryFileA(drop, 0, nullptr, 0);
    std::string path(length + 1, '\0');
    DragQueryFileA(drop, 0, path.data(), length + 1);
    path.resize(length);
    form.RichEdit1->Lines->LoadFromFile(path);
}

} // namespace commands
