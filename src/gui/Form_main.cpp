/*
 * Loads the main window from its description, finishes its set-up in FormCreate, and hands user
 * actions on to the editor, a command function or another window. The constructor has the
 * component pointers filled in; FormCreate and the handlers use them without a check, so loading
 * has to come first. Dropped files arrive as a window message, not as an action, and so pass
 * through Dispatch.
 */
#include "Form_main.h"

#include "CipherCommands.h"
#include "DropCommand.h"
#include "EncodingField.h"
#include "FileCommands.h"
#include "Unit2.h"
#include "errors/Translated.h"
#include "runtime/Guarded.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* Owner)
    : TForm(Owner) {
    // Each name must match the component's name in the description, so a rename has to be made in
    // both.
    LoadDescription(QStringLiteral(":/forms/Form_main.dfm"),
                    {
                        Field("RichEdit1", RichEdit1),
                        Field("ToolButton_WordWrap", ToolButton_WordWrap),
                        Field("ToolButton_ConvertNumbers", ToolButton_ConvertNumbers),
                        Field("StatusBar1", StatusBar1),
                        Field("OpenDialog1", OpenDialog1),
                        Field("SaveDialog1", SaveDialog1),
                    });
    CurrentFileName.clear();
}

TForm1::~TForm1() {
    // The report set in FormCreate holds a pointer to the status bar, so it is cleared before the
    // window's components go.
    SetStatusReport({});
}

void TForm1::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_DROPFILES) {
        WMDropFiles(Message);
    } else {
        TForm::Dispatch(Message);
    }
}

// Saving back to the file the text came from, or to the one it last went to, asks nothing; any
// other existing file is replaced only when the user says so.
void TForm1::FormCreate(TObject*) {
    DragAcceptFiles(*this, true);
    // owned by the window
    encodingField_ = new EncodingField(Window(), *StatusBar1, RichEdit1->Document());
    SetStatusReport([bar = StatusBar1](const QString& message) {
        bar->Say(message, std::chrono::seconds(10));
    });
    // Evaluated at each call, so the answer follows the text's current file, not the one at
    // creation.
    SaveDialog1->SetReplaceWithoutAsking(
        [this](const std::string& path) { return RichEdit1->Lines->IsOwnFile(path); });
}

void TForm1::Action_OpenExecute(TObject*) {
    commands::Open(*this);
}

void TForm1::Action_SaveExecute(TObject*) {
    commands::Save(*this);
}

void TForm1::Action_CloseExecute(TObject*) {
    Close();
}

void TForm1::Action_CopyExecute(TObject*) {
    RichEdit1->CopyToClipboard();
}

void TForm1::Action_CutExecute(TObject*) {
    RichEdit1->CutToClipboard();
}

void TForm1::Action_PasteExecute(TObject*) {
    RichEdit1->PasteFromClipboard();
}

void TForm1::Action_Rot13Execute(TObject*) {
    commands::Rot13(*this);
}

void TForm1::Action_Rot47Execute(TObject*) {
    commands::Rot47(*this);
}

void TForm1::Action_Rot13SelectionExecute(TObject*) {
    commands::Rot13Selection(*this);
}

void TForm1::Action_Rot47SelectionExecute(TObject*) {
    commands::Rot47Selection(*this);
}

void TForm1::SayNothingSelected() {
    StatusBar1->Say(
        QString::fromStdString(Translated("TForm1", "Select the text to rotate first.")));
}

void TForm1::Action_WordWrapExecute(TObject*) {
    commands::WordWrap(*this);
}

// The button's own toggle is the whole of this command.
void TForm1::Action_ConvertNumbersExecute(TObject*) {}

void TForm1::Action_AboutExecute(TObject*) {
    // Form2 starts as null, so the About window has to be created before this runs.
    Form2->Show();
}

void TForm1::WMDropFiles(TMessage& Message) {
    // With WM_DROPFILES, WParam carries the handle of the drop.
    commands::DropFiles(*this, Message.WParam);
}
