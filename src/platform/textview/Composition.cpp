#include "Composition.h"

#include "scintilla/DocumentCharacters.h"

#include <QInputMethodEvent>
#include <Qsci/qsciscintillabase.h>
#include <climits>

namespace {

using Base = QsciScintillaBase;

// Where the caret may be for QScintilla to show a composition with room for it after.
constexpr long kShownReach = INT_MAX - (1l << 20);

} // namespace

Composition::Composition(QsciScintillaBase& editor, std::function<void(QInputMethodEvent*)> shown)
    : editor_(editor)
    , shown_(std::move(shown)) {}

// QScintilla takes back the composition it shows at the next event it is given.
void Composition::End() {
    if (showing_) {
        QInputMethodEvent none;
        shown_(&none);
        showing_ = false;
    }
}

void Composition::Take(QInputMethodEvent& event) {
    End();
    const QString committed = event.commitString();
    if (!committed.isEmpty()) {
        const QByteArray bytes = BytesOf(editor_, committed);
        editor_.SendScintilla(Base::SCI_REPLACESEL, std::uintptr_t{0}, bytes.constData());
    }
    if (!event.preeditString().isEmpty() &&
        editor_.SendScintilla(Base::SCI_GETCURRENTPOS) < kShownReach) {
        QInputMethodEvent composed(event.preeditString(), event.attributes());
        shown_(&composed);
        showing_ = true;
    }
    event.accept();
}
