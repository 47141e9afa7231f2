#pragma once

#include <string>

class TForm1;

// At start-up: offers, newest first, the unsaved text of each journal a program that ended
// without closing left in the folder, and on Yes restores it into the window as it was, with a
// fresh undo history. A journal that is answered No, restored, or cannot be restored is removed;
// one whose restoring was cancelled stays for the next start.
void RestoreUnsavedText(TForm1& form, const std::string& folder);
