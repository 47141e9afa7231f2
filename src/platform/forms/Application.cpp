/*
 * Sets up Qt, keeps the windows and runs the event loop. The constructor comes first, as widgets
 * need a QApplication; Run comes after the windows are made. CreateForm fills the caller's pointer
 * before Adopt runs DoCreate, so code run there can already use it.
 */
#include "Application.h"

#include "Form.h"
#include "QtTranslations.h"
#include "runtime/ErrorBox.h"

#include <QApplication>
#include <QFileInfo>

TApplication* Application = nullptr;

namespace {
// Qt reads its own options from the command line; the program takes none, so Qt sees only the
// program's name.
int argumentCount = 1;
} // namespace

TApplication::TApplication(int argc, char** argv) {
    // QApplication keeps references to the count and the array for its whole life, so both have
    // static storage.
    static char* programOnly[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    application_ = std::make_unique<QApplication>(argumentCount, programOnly);
    title_ = TitleFromExecutableName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    // Error boxes take their caption from here.
    QCoreApplication::setApplicationName(title_);
    Application = this;
}

TApplication::~TApplication() {
    // Windows go first, while Qt's application and the global pointer still exist for their
    // destructors.
    forms_.clear();
    Application = nullptr;
}

void TApplication::Initialize() {
    qtTranslations_ = InstallQtTranslations(QLocale());
    ownTranslations_ = InstallOwnTranslations(QLocale());
}

void TApplication::SetIcon(const QString& resource) {
    QApplication::setWindowIcon(QIcon(resource));
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    TForm& created = *form;
    forms_.push_back(std::move(form));
    if (mainForm_ == nullptr) {
        mainForm_ = &created;
        created.SetOnClose([] { QApplication::quit(); });
    }
    created.DoCreate();
}

void TApplication::Run() {
    if (mainForm_ == nullptr) {
        return;
    }
    mainForm_->Show();
    QApplication::exec();
}

void TApplication::ShowException(std::exception_ptr error) {
    ShowErrorBox(error);
}

QString TitleFromExecutableName(const QString& fileName) {
    // "NOTES.v2.exe" gives the stem "NOTES" and the title "Notes"; the first character keeps its
    // case.
    const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
    return stem.left(1) + stem.mid(1).toLower();
}
