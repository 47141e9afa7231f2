/*
 * Reports a window's closing to its form, and can turn the window into a dialog. A property set by
 * BecomeDialog tells the accessibility factory, which serves the whole program, which windows to
 * present as dialogs.
 */
#include "FormWindow.h"

#include "runtime/Guarded.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QShortcut>
#include <mutex>

namespace {
constexpr auto kDialog = "quirlpad-dialog";

QAccessibleInterface* DialogAccessible(const QString&, QObject* object) {
    auto* window = qobject_cast<QMainWindow*>(object);
    // Null leaves the object to Qt's other factories.
    return window != nullptr && window->property(kDialog).toBool()
               ? new QAccessibleWidget(window, QAccessible::Dialog)
               : nullptr;
}
} // namespace

FormWindow::FormWindow(std::function<void()> onClose)
    : onClose_(std::move(onClose)) {}

void FormWindow::BecomeDialog() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(DialogAccessible); });
    setProperty(kDialog, true);
    // Changing the flags hides a window already shown, so this belongs before Show.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this); // owned by the window
    QObject::connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    Guarded(onClose_);
}
