#pragma once

#include "controls/Actions.h"
#include "controls/FileDialogs.h"
#include "controls/Panels.h"
#include "controls/RichEdit.h"
#include "controls/ToolBar.h"
#include "forms/DragDrop.h"
#include "forms/Form.h"

#include <string>

class EncodingField;

// The main window: the editor with its menus, toolbar and context menu, all tied to one list
// of actions whose handlers call the commands.
class TForm1 : public TForm {
    Q_OBJECT

public:
    explicit TForm1(TComponent* Owner);
    ~TForm1() override;

    TRichEdit* RichEdit1 = nullptr;
    TToolButton* ToolButton_WordWrap = nullptr;
    TToolButton* ToolButton_ConvertNumbers = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;
    TSaveDialog* SaveDialog1 = nullptr;
    // Set by Open once a load has succeeded and by a restore of unsaved text; Save only reads it,
    // to fill in its dialog.
    std::string CurrentFileName;

    void Dispatch(TMessage& Message) override;
    // What a selection's cipher says when nothing is selected.
    void SayNothingSelected();

    Q_INVOKABLE void FormCreate(TObject* Sender);
    Q_INVOKABLE void Action_OpenExecute(TObject* Sender);
    Q_INVOKABLE void Action_SaveExecute(TObject* Sender);
    Q_INVOKABLE void Action_CloseExecute(TObject* Sender);
    Q_INVOKABLE void Action_CopyExecute(TObject* Sender);
    Q_INVOKABLE void Action_CutExecute(TObject* Sender);
    Q_INVOKABLE void Action_PasteExecute(TObject* Sender);
    Q_INVOKABLE void Action_Rot13Execute(TObject* Sender);
    Q_INVOKABLE void Action_Rot47Execute(TObject* Sender);
    Q_INVOKABLE void Action_Rot13SelectionExecute(TObject* Sender);
    Q_INVOKABLE void Action_Rot47SelectionExecute(TObject* Sender);
    Q_INVOKABLE void Action_WordWrapExecute(TObject* Sender);
    Q_INVOKABLE void Action_ConvertNumbersExecute(TObject* Sender);
    Q_INVOKABLE void Action_AboutExecute(TObject* Sender);

private:
    void WMDropFiles(TMessage& Message);

    // Null until FormCreate runs.
    EncodingField* encodingField_ = nullptr; // owned by the window
};

extern TForm1* Form1;
