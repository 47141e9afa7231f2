/*
 * Holds back the user's input while a step of long work runs or earlier input is still queued, and
 * gives it again later. An event filter on the application turns key, mouse and text-drop events
 * into replay functions at the back of the queue in CommandState, where waiting commands go too.
 * When the outermost command ends, a call posted to the event loop works through the queue from
 * the front, with a flag set that lets replayed input past the filter. A cancelled command clears
 * the queue instead.
 */
#include "TypeAhead.h"

#include "CommandState.h"
#include "LongWork.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QProgressDialog>
#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>

namespace {

bool InText(const QWidget& widget) {
    // Mouse events reach a scroll area's viewport, a child of it, so the parents are searched too,
    // up to but not including the window.
    for (const QWidget* w = &widget; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(w) != nullptr) {
            return true;
        }
    }
    return false;
}

bool InMenu(const QWidget& widget) {
    // Does not stop at a window as InText does, since an open menu is a window itself.
    for (const QWidget* w = &widget; w != nullptr; w = w->parentWidget()) {
        if (qobject_cast<const QMenu*>(w) != nullptr ||
            qobject_cast<const QMenuBar*>(w) != nullptr) {
            return true;
        }
    }
    return false;
}

// The progress dialog, and a window that must be answered first (an error box shown after the
// work, with input still held).
bool TakesInputNow(const QWidget& window) {
    return qobject_cast<const QProgressDialog*>(&window) != nullptr || window.isModal();
}

bool IsKeyInput(const QEvent& event) {
    const QEvent::Type type = event.type();
    return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::InputMethod;
}

bool IsPointerInput(const QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
        return true;
    case QEvent::MouseMove:
        // A move with no button down is mere hovering and passes; one with a button down must keep
        // its place between press and release.
        return static_cast<const QMouseEvent&>(event).buttons() != Qt::NoButton;
    default:
        return false;
    }
}

InputKind KindOf(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
        return InputKind::Request;
    default:
        return InputKind::FollowUp;
    }
}

// Sent again later as it came; dropped text is copied, since the drag's own data goes with it.
std::function<void()> Replay(QObject* receiver, const QEvent& event) {
    // Turns null if the receiver is destroyed while its input waits, and is tested before each
    // send, since handling the move could destroy it too.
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
    // The event does not outlive its delivery, so a clone is kept, shared because std::function
    // needs a target it can copy.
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
        // Qt gives input to the window object, which is no QWidget, before the widget; holding it
        // at the widget alone keeps one press from being queued twice.
        if (widget == nullptr || !TypeAhead::Holding() || TakesInputNow(*widget->window())) {
            return false;
        }
        const QEvent::Type type = event->type();
        // Tested before keys are held, or Escape would be queued like the rest, as it is while no
        // Cancel is offered. The key's release is still queued, but as a follow-up, so a cancel
        // with nothing else waiting says just "Cancelled."
        if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            LongWork::CancelOffered()) {
            LongWork::CancelCurrent();
            return true;
        }
        if (IsKeyInput(*event) || (IsPointerInput(*event) && !InMenu(*widget))) {
            TypeAhead::Hold(Replay(receiver, *event), KindOf(*event));
            return true;
        }
        const bool drag = type == QEvent::DragEnter || type == QEvent::DragMove;
        // Accepting the drag lets the drop arrive here to be held. Drags that carry URLs, such as
        // files, go on to the widget.
        if ((drag || type == QEvent::Drop) && InText(*widget) &&
            !static_cast<QDropEvent*>(event)->mimeData()->hasUrls()) {
            static_cast<QDropEvent*>(event)->acceptProposedAction();
            if (!drag) {
                TypeAhead::Hold(Replay(receiver, *event), InputKind::Request);
            }
            return true;
        }
        return false;
    }
};

void CarryOutHeld() {
    CommandState& state = Commands();
    state.carryingOutHeld = true;
    while (!state.held.empty()) {
        // Taken off the queue before it runs, because it may start long work during which input is
        // added to the queue, or a cancel clears it.
        const std::function<void()> next = std::move(state.held.front().replay);
        state.held.pop_front();
        next();
    }
    state.carryingOutHeld = false;
}

} // namespace

void TypeAhead::Watch() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        qApp->installEventFilter(new InputHold(qApp)); // owned by the application
    });
}

bool TypeAhead::Holding() {
    return Commands().InputWaits();
}

void TypeAhead::Hold(std::function<void()> replay, InputKind kind) {
    Commands().held.push_back({std::move(replay), kind});
}

void TypeAhead::CarryOutLater() {
    const CommandState& state = Commands();
    // During a pass nothing is posted, as the loop in CarryOutHeld reaches later additions itself.
    if (!state.held.empty() && !state.carryingOutHeld) {
        QMetaObject::invokeMethod(qApp, &CarryOutHeld, Qt::QueuedConnection);
    }
}

bool TypeAhead::DropHeld() {
    std::deque<HeldInput>& held = Commands().held;
    // Worked out before the queue is cleared; releases, moves and wheel turns alone give false.
    const bool asked = std::any_of(held.begin(), held.end(),
                                   [](const HeldInput& h) { return h.kind == InputKind::Request; });
    held.clear();
    return asked;
}
