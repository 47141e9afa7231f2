#include "Form_main.h"
#include "Unit2.h"
#include "forms/Application.h"

#include <QCoreApplication>

// The command line is ignored. Any error that escapes start-up is shown, our own words standing
// in for errors from outside our family, and the program still ends normally.
int main(int argc, char** argv) {
    TApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(QUIRLPAD_VERSION));
    try {
        Application->Initialize();
        Application->SetIcon(QStringLiteral(":/icons/application.svg"));
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->Run();
    } catch (...) {
        Application->ShowException(std::current_exception());
    }
    return 0;
}
