#pragma once

#include "ModalAnswer.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QLineEdit>
#include <string>

// Confirms the next file dialog with the given name as if typed, after noting the name it
// started with. The file list's preselection is dropped first, as typing would drop it.
inline void ConfirmNextFileDialog(const std::string& name, QString* startedWith = nullptr) {
    AnswerNextModal<QFileDialog>([name, startedWith](QFileDialog& dialog) {
        if (startedWith != nullptr) {
            *startedWith = dialog.selectedFiles().value(0);
        }
        for (auto* view : dialog.findChildren<QAbstractItemView*>()) {
            view->clearSelection();
        }
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(name));
        QMetaObject::invokeMethod(&dialog, "accept");
    });
}

inline void CancelNextFileDialog() {
    AnswerNextModal<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
}
