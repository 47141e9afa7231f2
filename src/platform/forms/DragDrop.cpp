/*
 * Brings dropped files to a form as a WM_DROPFILES message. DragAcceptFiles puts one filter on the
 * window and its widgets; the filter collects the local paths and dispatches the message, whose
 * handler reads them through DragQueryFileA.
 */
#include "DragDrop.h"

#include "Form.h"
#include "files/PathName.h"
#include "runtime/Guarded.h"

#include <QDropEvent>
#include <QMimeData>
#include <algorithm>
#include <cstring>

namespace {

// Catches drops carrying links anywhere on the window, the editor included, before the editor
// would insert them as text; dragged text still goes to the editor.
class DropFilter : public QObject {
public:
    DropFilter(TForm& form, QObject* parent)
        : QObject(parent)
        , form_(form) {
        setObjectName(kName);
    }

    static constexpr auto kName = "drop-filter";

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) {
            return false;
        }
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData()->hasUrls()) {
            return false;
        }
        // Enter and move events are accepted too, since Qt delivers a drop only where the drag was
        // accepted.
        drop->acceptProposedAction();
        if (type == QEvent::Drop) {
            Deliver(drop->mimeData()->urls());
        }
        return true;
    }

private:
    void Deliver(const QList<QUrl>& urls) {
        TDropFiles files;
        for (const QUrl& url : urls) {
            // Links that are not local files are skipped; if none is left, the message still goes
            // out with an empty list.
            if (url.isLocalFile()) {
                files.paths.push_back(PathBytes(url));
            }
        }
        Guarded([this, files]() mutable {
            // The message points at the lambda's own list, so the paths must be copied before
            // Dispatch returns if they are needed later.
            TMessage message{WM_DROPFILES, &files};
            form_.Dispatch(message);
        });
    }

    TForm& form_;
};

} // namespace

void DragAcceptFiles(TForm& form, bool accept) {
    QMainWindow& window = form.Window();
    // Removing the earlier filter keeps repeated calls from piling them up, and is also how
    // accepting is switched off.
    delete window.findChild<QObject*>(QLatin1String(DropFilter::kName), Qt::FindDirectChildrenOnly);
    window.setAcceptDrops(accept);
    if (!accept) {
        return;
    }
    auto* filter = new DropFilter(form, &window); // owned by the window
    window.installEventFilter(filter);
    // Widgets added after this call have no filter until it runs again.
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        widget->installEventFilter(filter);
    }
}

unsigned DragQueryFileA(HDROP drop, unsigned index, char* buffer, unsigned size) {
    if (index == 0xFFFFFFFFu) {
        return static_cast<unsigned>(drop->paths.size());
    }
    if (index >= drop->paths.size()) {
        return 0;
    }
    const std::string& path = drop->paths[index];
    if (buffer == nullptr) {
        return static_cast<unsigned>(path.size());
    }
    if (size == 0) {
        return 0;
    }
    // One byte is kept for the terminator: "/tmp/a" with size 5 copies "/tmp" and returns 4.
    const std::size_t n = std::min<std::size_t>(size - 1, path.size());
    std::memcpy(buffer, path.data(), n);
    buffer[n] = '\0';
    return static_cast<unsigned>(n);
}

void DragFinish(HDROP) {}
