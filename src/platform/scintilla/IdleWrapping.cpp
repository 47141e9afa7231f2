#include "IdleWrapping.h"

#include <QCoreApplication>
#include <QTimer>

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
    return timer != nullptr && timer->isActive();
}
