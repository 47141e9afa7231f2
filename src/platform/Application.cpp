#include "Application.h"

#include "Exceptions.h"
#include "Form.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <new>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

TApplication* Application = nullptr;

namespace {
// A whole-text command frees one copy of the text and builds another of the same size. Fresh
// memory from the system costs a page fault every few kilobytes; memory the process has freed
// and keeps costs none, so large blocks come from the heap and stay in it.
void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
}

// Qt reads its own options from the command line; the program takes none, so Qt sees only the
// program's name.
int argumentCount = 1;
} // namespace

TApplication::TApplication(int argc, char** argv) {
    static char* programOnly[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    application_ = std::make_unique<QApplication>(argumentCount, programOnly);
    title_ = TitleFromExecutableName(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    Application = this;
}

TApplication::~TApplication() {
    forms_.clear();
    Application = nullptr;
}

void TApplication::Initialize() {
    KeepFreedMemoryForReuse();
}

void TApplication::SetIcon(const QString& resource) {
    QApplication::setWindowIcon(QIcon(resource));
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    TForm& created = *form;
    forms_.push_back(std::move(form));
    if (mainForm_ == nullptr) {
        mainForm_ = &created;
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
    const std::optional<QString> text = ErrorBoxText(error);
    if (!text) {
        return;
    }
    QMessageBox box(QMessageBox::Critical, title_, *text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

QString TitleFromExecutableName(const QString& fileName) {
    const QString stem = fileName.section(QLatin1Char('.'), 0, 0);
    return stem.left(1) + stem.mid(1).toLower();
}

std::optional<QString> ErrorBoxText(std::exception_ptr error) {
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        return {};
    } catch (const Exception& e) {
        message = QString::fromLocal8Bit(e.Message());
    } catch (const std::bad_alloc&) {
        message = QStringLiteral("Out of memory");
    } catch (const std::exception& e) {
        message = QStringLiteral("Unexpected error: ") + QString::fromLocal8Bit(e.what());
    } catch (...) {
        message = QStringLiteral("Unexpected error");
    }
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        message += QLatin1Char('.');
    }
    return message;
}
