#include "FormWindow.h"

#include "components/Guarded.h"

#include <QCloseEvent>

FormWindow::FormWindow(std::function<void()> onClose)
    : onClose_(std::move(onClose)) {}

void FormWindow::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    Guarded(onClose_);
}
