#pragma once

#include "EditorSurface.h"

#include <string>

namespace commands {

// Word wrap is released before the dialog shows, so a cancelled Open releases it too. The name
// is remembered only after the load succeeded.
template <FileSurface Form> void Open(Form& form) {
    form.ToolButton_WordWrap->SetDown(false);
    form.RichEdit1->SetWordWrap(false);
    if (!form.OpenDialog1->Execute()) {
        return;
    }
    const std::string path = form.OpenDialog1->FileName();
    form.RichEdit1->Lines->LoadFromFile(path);
    form.CurrentFileName = path;
}

// The dialog always starts from the last opened name, never from an earlier Save's.
template <FileSurface Form> void Save(Form& form) {
    form.SaveDialog1->SetFileName(form.CurrentFileName);
    if (!form.SaveDialog1->Execute()) {
        return;
    }
    form.RichEdit1->Lines->SaveToFile(form.SaveDialog1->FileName());
}

} // namespace commands
