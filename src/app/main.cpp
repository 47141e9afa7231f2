#include "Application.h"
#include "Exceptions.h"
#include "Form_main.h"
#include "Unit2.h"

// The command line is ignored; errors of our family that escape start-up are shown, and the
// program still ends normally.
int main(int argc, char** argv) {
    TApplication application(argc, argv);
    try {
        Application->Initialize();
        Application->SetIcon(QStringLiteral(":/icons/application.svg"));
        Application->CreateForm(Form1);
        Application->CreateForm(Form2);
        Application->Run();
    } catch (const Exception&) {
        Application->ShowException(std::current_exception());
    }
    return 0;
}
