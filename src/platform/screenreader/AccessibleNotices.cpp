#include "AccessibleNotices.h"

#include "SpokenNotice.h"
#include "scintilla/DocumentCharacters.h"
#include "scintilla/EditsTold.h"

#include <QApplication>
#include <QKeyEvent>
#include <Qsci/qsciscintillabase.h>
#include <algorithm>
#include <mutex>

namespace {

using Base = QsciScintillaBase;

// The most a notice of a change carries of its text; beyond, the reader asks for what it needs.
constexpr long kCarried = 1 << 16;

// Orca links a change of the text to the last key or button pressed anywhere, and says it
// unasked only when that was a key with Control, a command as it takes it; but the Orca that comes
// with Qt 6.8 and its announcements (48, in Debian 13) names undo and redo alone. Where the focus
// came back to the text since, from a menu, it reads the caret's line anyway.
class ChangeHeardAnyway : public QObject {
public:
    using QObject::QObject;
    static bool Now() {
        return focusSincePress_ || (commandKey_ && !(kHistoryNamedAlone && historyKey_));
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            commandKey_ = key->modifiers().testFlag(Qt::ControlModifier);
            historyKey_ = commandKey_ && (key->key() == Qt::Key_Z || key->key() == Qt::Key_Y);
            focusSincePress_ = false;
            break;
        }
        case QEvent::MouseButtonPress:
            commandKey_ = false;
            focusSincePress_ = false;
            break;
        case QEvent::FocusIn:
            focusSincePress_ = true;
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr bool kHistoryNamedAlone = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
    static inline bool commandKey_ = false;
    static inline bool historyKey_ = false;
    static inline bool focusSincePress_ = false;
};

} // namespace

AccessibleNotices::AccessibleNotices(QsciScintillaBase& editor, OutsideAccess& outside,
                                     EditsTold& edits)
    : QObject(&editor)
    , editor_(editor)
    , outside_(outside)
    , text_(editor) {
    static std::once_flag installed;
    std::call_once(installed, [] {
        qApp->installEventFilter(new ChangeHeardAnyway(qApp)); // owned by the application
    });
    edits.Follow([this](const TextEdit& edit) {
        if (QAccessible::isActive() && !editsUntold_) {
            AnnounceEdit(edit);
        }
    });
    // After the edits told, which are connected first: an insertion comes before the caret
    // that moved past it.
    connect(&editor, &Base::SCN_UPDATEUI, this, [this](int) {
        if (QAccessible::isActive()) {
            AnnounceCaret();
        }
    });
}

AccessibleNotices* AccessibleNotices::Listened(QsciScintillaBase& editor) {
    if (!QAccessible::isActive()) {
        return nullptr;
    }
    for (QObject* child : editor.children()) {
        if (auto* notices = dynamic_cast<AccessibleNotices*>(child)) {
            return notices;
        }
    }
    return nullptr;
}

void AccessibleNotices::AnnounceNewText(QsciScintillaBase& editor) {
    if (AccessibleNotices* notices = Listened(editor)) {
        notices->AnnounceWindow();
    }
}

void AccessibleNotices::HearAsSubstitution(QsciScintillaBase& editor,
                                           const std::function<void()>& edits) {
    AccessibleNotices* notices = Listened(editor);
    if (notices == nullptr) {
        edits();
        return;
    }
    notices->editsUntold_ = true;
    try {
        edits();
    } catch (...) {
        notices->editsUntold_ = false;
        throw;
    }
    notices->editsUntold_ = false;
    AnnounceSubstitution(editor);
}

// A text of any size is replaced; the notice carries it only while that stays cheap, and the
// reader asks for what it needs.
void AccessibleNotices::AnnounceWindow() {
    const AccessibleText::Span window = text_.Window();
    windowStart_ = window.start;
    QAccessibleTextUpdateEvent update(
        &editor_, 0, QString(),
        window.end - window.start <= kCarried ? text_.Text(window.start, window.end) : QString());
    QAccessible::updateAccessibility(&update);
    caretOffset_ = -1;
    AnnounceCaret();
}

// Told of every line, a reader would say the whole text; it is told of the caret's line, the one
// the user wants to hear, and asks for the rest when it needs it.
void AccessibleNotices::AnnounceSubstitution(QsciScintillaBase& editor) {
    AccessibleNotices* notices = Listened(editor);
    if (notices == nullptr) {
        return;
    }
    const AccessibleText& text = notices->text_;
    const auto line = static_cast<unsigned long>(
        text.Send(Base::SCI_LINEFROMPOSITION, text.Send(Base::SCI_GETCURRENTPOS)));
    const long start = text.Send(Base::SCI_POSITIONFROMLINE, line);
    // Enough bytes for the characters of a line worth saying, whatever their size.
    constexpr long kBytesSaid = 4096;
    const long end = std::min(text.Send(Base::SCI_GETLINEENDPOSITION, line), start + kBytesSaid);
    int offset = 0;
    int endOffset = 0;
    const QString said = text.Text(start, end, &offset, &endOffset);
    // The line keeps its length, so it stands for what it was as well.
    QAccessibleTextUpdateEvent update(&editor, offset, said, said);
    QAccessible::updateAccessibility(&update);
    notices->caretOffset_ = -1;
    notices->AnnounceCaret();
    if (!ChangeHeardAnyway::Now()) {
        SayNotice(editor, said);
    }
}

// Edits outside the window change nothing a reader sees in it.
void AccessibleNotices::AnnounceEdit(const TextEdit& edit) {
    const auto position = static_cast<long>(edit.position);
    const auto length = static_cast<long>(edit.length);
    const AccessibleText::Span window = text_.Window();
    if (position < window.start || position > window.end) {
        return;
    }
    if (edit.insertion) {
        QAccessibleTextInsertEvent event(&editor_, text_.OffsetOf(position),
                                         length <= kCarried ? CharactersOf(editor_, edit.bytes)
                                                            : QString());
        QAccessible::updateAccessibility(&event);
        return;
    }
    QAccessibleTextRemoveEvent event(&editor_, text_.OffsetOf(position),
                                     CharactersOf(editor_, edit.bytes));
    QAccessible::updateAccessibility(&event);
}

// A caret that takes the window along has the reader told of the new window first.
void AccessibleNotices::AnnounceCaret() {
    if (outside_.BytesLent()) {
        return;
    }
    if (text_.Window().start != windowStart_) {
        AnnounceWindow();
        return;
    }
    const int offset = text_.OffsetOf(text_.Send(Base::SCI_GETCURRENTPOS));
    if (offset != caretOffset_) {
        caretOffset_ = offset;
        QAccessibleTextCursorEvent event(&editor_, offset);
        QAccessible::updateAccessibility(&event);
    }
}
