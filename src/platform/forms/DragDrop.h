#pragma once

#include "Messages.h"

#include <string>
#include <vector>

class TForm;

// Files dropped on a window, handed to its Dispatch as a WM_DROPFILES message. The platform
// owns the drop for the length of the message, so DragFinish has nothing to release.
struct TDropFiles {
    std::vector<std::string> paths; // in the system's 8-bit file name encoding
};

// Lets files be dropped anywhere on the window, its editor included.
void DragAcceptFiles(TForm& form, bool accept);

// With index 0xFFFFFFFF: the number of files. With no buffer: the path's length without its
// NUL. Otherwise copies at most size - 1 bytes and a NUL, returning the bytes copied.
unsigned DragQueryFileA(HDROP drop, unsigned index, char* buffer, unsigned size);

void DragFinish(HDROP drop);
