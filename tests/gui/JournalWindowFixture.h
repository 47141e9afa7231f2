#pragma once

#include "FileDialogAnswer.h"
#include "MainWindowFixture.h"
#include "ModalAnswer.h"
#include "RestoreUnsavedText.h"
#include "UnsavedTextJournal.h"

#include <QAbstractButton>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

// The journal as start-up makes it, in a folder of the test's own. Dropping it without a Close
// is what a crash leaves: the journal stays.
class JournalWindow : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        SetText("");
        journal_ = std::make_unique<UnsavedTextJournal>(Main(), Folder());
    }
    void TearDown() override {
        journal_.reset();
        MainWindowFixture::TearDown();
    }

    std::string Folder() const { return dir_.path().toStdString(); }
    std::string PathOf(const char* name) const { return dir_.filePath(name).toStdString(); }
    QStringList Journals() const {
        return QDir(dir_.path()).entryList({QStringLiteral("*.journal")}, QDir::Files);
    }
    void Type(const QString& text) { QTest::keyClicks(&EditorWidget(), text); }
    void Open(const std::string& path) {
        ConfirmNextFileDialog(path);
        Click("ToolButton_Open");
    }
    // Long enough for the writer to have made every change durable.
    void Crash() {
        QTest::qWait(1500);
        journal_.reset();
    }
    // Starts again with another text in the window, answering the question with `answer`, and
    // notes the question and the message shown, if any.
    void StartAgain(QMessageBox::StandardButton answer) {
        StartAgain([answer](QMessageBox& box) { return box.button(answer); });
    }
    // The same, answering with the button `choose` picks; a box it finds none in is a message.
    void StartAgain(const std::function<QAbstractButton*(QMessageBox&)>& choose) {
        SetText("another start");
        Main().CurrentFileName = "another name";
        question_.clear();
        notice_.clear();
        message_.clear();
        std::function<void(QMessageBox&)> reply;
        QPointer<QTimer> poll;
        reply = [this, choose, &reply, &poll](QMessageBox& box) {
            QAbstractButton* button = choose(box);
            (button != nullptr ? question_ : message_) = box.text();
            if (button != nullptr) {
                notice_ = box.informativeText();
            }
            poll = AnswerNextModal<QMessageBox>(reply);
            if (button != nullptr) {
                button->click();
            } else {
                box.accept();
            }
        };
        poll = AnswerNextModal<QMessageBox>(reply);
        RestoreUnsavedText(Main(), Folder());
        delete poll.get();
    }

    QTemporaryDir dir_;
    std::unique_ptr<UnsavedTextJournal> journal_;
    QString question_;
    // What the question adds below it.
    QString notice_;
    QString message_;
};
