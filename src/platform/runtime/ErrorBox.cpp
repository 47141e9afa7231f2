#include "ErrorBox.h"

#include "errors/Exceptions.h"

#include <QApplication>
#include <QMessageBox>
#include <new>

namespace {
// Messages carry file names and the system's words in the encoding file names have: UTF-8 on
// Windows, the locale's elsewhere.
QString MessageText(const std::string& message) {
#if defined(Q_OS_WIN)
    return QString::fromStdString(message);
#else
    return QString::fromLocal8Bit(message);
#endif
}

bool EndsAsCjkSentence(const QString& message) {
    static const QString stops = QStringLiteral("\u3002\uFF0E\uFF01\uFF1F");
    return stops.contains(message.back());
}

} // namespace

std::optional<QString> ErrorBoxText(std::exception_ptr error) {
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        return {};
    } catch (const Exception& e) {
        message = MessageText(e.Message());
    } catch (const std::bad_alloc&) {
        message = QCoreApplication::translate("Runtime", "Out of memory");
    } catch (const std::exception& e) {
        message = QCoreApplication::translate("Runtime", "Unexpected error: %1")
                      .arg(MessageText(e.what()));
    } catch (...) {
        message = QCoreApplication::translate("Runtime", "Unexpected error");
    }
    // By character code, as error boxes always did: so "?" and "!" get one too, which no
    // message of ours ends in. A sentence already ended in Chinese or Japanese ("。") is not
    // ended twice.
    if (!message.isEmpty() && message.back() > QLatin1Char('.') && !EndsAsCjkSentence(message)) {
        message += QLatin1Char('.');
    }
    return message;
}

void ShowErrorBox(std::exception_ptr error) {
    const std::optional<QString> text = ErrorBoxText(error);
    if (!text) {
        return;
    }
    QMessageBox box(QMessageBox::Critical, QCoreApplication::applicationName(), *text,
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
