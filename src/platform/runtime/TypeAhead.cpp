#include "TypeAhead.h"

#include "LongWork.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPointer>
#include <QProgressDialog>
#include <deque>
#include <memory>

namespace {

std::deque<std::function<void()>> held;
bool carryingOut = false;

bool InText(const QWidget& widget) {
    for (const QWidget* w = &widget; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(w) != nullptr) {
            return true;
        }
    }
    return false;
}

bool IsTextInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    case QEvent::MouseMove:
        return static_cast<const QMouseEvent&>(event).buttons() != Qt::NoButton;
    default:
        return false;
    }
}

// Sent again later as it came; dropped text is copied, since the drag's own data goes with it.
std::function<void()> Replay(QObject* receiver, const QEvent& event) {
    const QPointer<QObject> to(receiver);
    if (event.type() == QEvent::Drop) {
        const auto& drop = static_cast<const QDropEvent&>(event);
        auto data = std::make_shared<QMimeData>();
        data->setText(drop.mimeData()->text());
        const QPointF at = drop.position();
        const Qt::DropActions actions = drop.possibleActions();
        // A drop goes where the drag last moved to.
        return [to, data, at, actions] {
            QDragMoveEvent move(at.toPoint(), actions, data.get(), Qt::NoButton, Qt::NoModifier);
            QDropEvent drop(at, actions, data.get(), Qt::NoButton, Qt::NoModifier);
            for (QEvent* event : {static_cast<QEvent*>(&move), static_cast<QEvent*>(&drop)}) {
                if (to != nullptr) {
                    QApplication::sendEvent(to, event);
                }
            }
        };
    }
    std::shared_ptr<QEvent> copy(event.clone());
    return [to, copy] {
        if (to != nullptr) {
            QApplication::sendEvent(to, copy.get());
        }
    };
}

// Sees every event of the application; holds the user's input for anything but the progress
// dialog.
class InputHold : public QObject {
public:
    explicit InputHold(QObject* parent)
        : QObject(parent) {}

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (widget == nullptr || !TypeAhead::Holding() ||
            qobject_cast<QProgressDialog*>(widget->window()) != nullptr) {
            return false;
        }
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            LongWork::StepRunning()) {
            LongWork::CancelCurrent();
            return true;
        }
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::InputMethod ||
            (IsTextInput(*event) && InText(*widget))) {
            TypeAhead::Hold(Replay(receiver, *event));
            return true;
        }
        const bool drag = type == QEvent::DragEnter || type == QEvent::DragMove;
        if ((drag || type == QEvent::Drop) && InText(*widget) &&
            !static_cast<QDropEvent*>(event)->mimeData()->hasUrls()) {
            static_cast<QDropEvent*>(event)->acceptProposedAction();
            if (!drag) {
                TypeAhead::Hold(Replay(receiver, *event));
            }
            return true;
        }
        return false;
    }
};

void CarryOutHeld() {
    carryingOut = true;
    while (!held.empty()) {
        const std::function<void()> next = std::move(held.front());
        held.pop_front();
        next();
    }
    carryingOut = false;
}

} // namespace

void TypeAhead::Watch() {
    static const bool installed = [] {
        qApp->installEventFilter(new InputHold(qApp)); // owned by the application
        return true;
    }();
    (void)installed;
}

bool TypeAhead::Holding() {
    return LongWork::StepRunning() || (!held.empty() && !carryingOut);
}

void TypeAhead::Hold(std::function<void()> command) {
    held.push_back(std::move(command));
}

void TypeAhead::CarryOutLater() {
    if (!held.empty() && !carryingOut) {
        QMetaObject::invokeMethod(qApp, &CarryOutHeld, Qt::QueuedConnection);
    }
}

bool TypeAhead::DropHeld() {
    const bool any = !held.empty();
    held.clear();
    return any;
}
