#include "IdleWrapping.h"

#include <QCoreApplication>
#include <QTimer>
#include <utility>

namespace {
// Notes the object QScintilla's inner editor gains as a child.
class ChildCatcher : public QObject {
public:
    ChildCatcher() { QCoreApplication::instance()->installEventFilter(this); }
    QObject* Caught() const { return caught_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded && watched->inherits("QsciScintillaQt")) {
            caught_ = static_cast<QChildEvent*>(event)->child();
        }
        return false;
    }

private:
    QObject* caught_ = nullptr;
};
} // namespace

// Wrapping switched on and off in the empty editor makes QScintilla start its idle work, and so
// make its timer.
IdleWrapping::IdleWrapping(QsciScintillaBase& editor) {
    ChildCatcher catcher;
    editor.SendScintilla(QsciScintillaBase::SCI_SETWRAPMODE, QsciScintillaBase::SC_WRAP_WORD);
    editor.SendScintilla(QsciScintillaBase::SCI_SETWRAPMODE, QsciScintillaBase::SC_WRAP_NONE);
    timer_ = catcher.Caught();
}

bool IdleWrapping::Pending() const {
    const auto* timer = qobject_cast<const QTimer*>(timer_.data());
    return paused_ || (timer != nullptr && timer->isActive());
}

// Scintilla still counts its idle work as going on, and would not start the timer again itself.
void IdleWrapping::Pause() {
    auto* timer = qobject_cast<QTimer*>(timer_.data());
    paused_ = timer != nullptr && timer->isActive();
    if (paused_) {
        timer->stop();
    }
}

void IdleWrapping::Resume() {
    auto* timer = qobject_cast<QTimer*>(timer_.data());
    if (std::exchange(paused_, false) && timer != nullptr) {
        timer->start();
    }
}
