#pragma once

// The window messages a form's Dispatch routes. The only one: files dropped on the window, with
// the drop as the message's first parameter.
struct TDropFiles;
using HDROP = TDropFiles*;

constexpr unsigned WM_DROPFILES = 0x0233;

struct TMessage {
    unsigned Msg = 0;
    HDROP WParam = nullptr;
};
