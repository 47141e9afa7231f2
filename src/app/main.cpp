#include "Form_main.h"
#include "RestoreUnsavedText.h"
#include "Unit2.h"
#include "UnsavedTextJournal.h"
#include "forms/Application.h"

#include <QCoreApplication>
#include <QTimer>

// The command line is ignored. Any error that escapes start-up is shown, our own words standing
// in for errors from outside our family, and the program still ends normally. The text is kept
// in a journal while the program runs; unsaved text a program left that ended without closing
// is offered once the window shows.
int main(int argc, char** argv) {
    TApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(QUIRLPAD_VERSION));
    try {
        Application->Initialize();
        Application->SetIcon(QStringLiteral(":/icons/application.svg"));
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        UnsavedTextJournal journal(*Form1);
        if (!journal.Folder().empty()) {
            QTimer::singleShot(0, [&journal] { RestoreUnsavedText(*Form1, journal.Folder()); });
        }
        Application->Run();
        journal.DiscardUnlessSessionEnded();
    } catch (...) {
        Application->ShowException(std::current_exception());
    }
    return 0;
}
