#include "EditsTold.h"

#include "PointerResults.h"
#include "Positions.h"

#include <Qsci/qsciscintillabase.h>
#include <utility>

namespace {
using Base = QsciScintillaBase;

// The most of a deletion kept for its followers; a screen reader says what was deleted.
constexpr std::size_t kKeptRemoved = 1 << 16;
} // namespace

EditsTold::EditsTold(QsciScintillaBase& editor)
    : QObject(&editor)
    , editor_(editor) {
    connect(&editor, &Base::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                Notice(type, position, length);
            });
    connect(&editor, &Base::SCN_UPDATEUI, this, [this](int) { TellPending(); });
}

// Scintilla moves the end of the styled text back to where it changes the text, and nothing here
// styles: held at the text's end before each edit, it gives the edit's full position after it.
void EditsTold::Notice(int type, int position, int length) {
    if ((type & (Base::SC_MOD_BEFOREINSERT | Base::SC_MOD_BEFOREDELETE)) == 0) {
        return;
    }
    TellPending();
    if (followers_.empty() || muted_) {
        return;
    }
    Noticed edit{(type & Base::SC_MOD_BEFOREINSERT) != 0,
                 static_cast<std::uint32_t>(position),
                 static_cast<std::uint32_t>(length),
                 Length(),
                 {},
                 0};
    editor_.SendScintilla(Base::SCI_STARTSTYLING, static_cast<unsigned long>(edit.lengthBefore),
                          0l);
    if (!edit.insertion) {
        KeepRemoved(edit);
    }
    pending_ = std::move(edit);
}

// Taken where a deletion by the caret would be; only a deletion far from the caret in a text
// past 4 GB can be elsewhere, and then nothing kept is told.
void EditsTold::KeepRemoved(Noticed& deletion) const {
    const std::size_t length = deletion.lowLength;
    if (length > kKeptRemoved || length > deletion.lengthBefore) {
        return;
    }
    const auto caret = static_cast<std::size_t>(editor_.SendScintilla(Base::SCI_GETCURRENTPOS));
    const auto at = NearestWithin(caret, deletion.lengthBefore - length, deletion.lowPosition);
    if (!at) {
        return;
    }
    const auto* bytes = static_cast<const char*>(SendForPointer(
        editor_, Base::SCI_GETRANGEPOINTER, *at, static_cast<std::intptr_t>(length)));
    deletion.removed.assign(bytes, length);
    deletion.removedAt = *at;
}

std::size_t EditsTold::Length() const {
    return static_cast<std::size_t>(editor_.SendScintilla(Base::SCI_GETLENGTH));
}

void EditsTold::Tell(const TextEdit& edit) const {
    for (const auto& follower : followers_) {
        follower(edit);
    }
}

// An edit that found no memory left the text as it was, and is not told.
void EditsTold::TellPending() {
    if (!pending_) {
        return;
    }
    const Noticed noticed = *std::exchange(pending_, std::nullopt);
    const std::size_t lengthAfter = Length();
    const std::size_t length =
        noticed.insertion ? lengthAfter - noticed.lengthBefore : noticed.lengthBefore - lengthAfter;
    if (length == 0 || static_cast<std::uint32_t>(length) != noticed.lowLength) {
        return;
    }
    const auto styledEnd = static_cast<std::size_t>(editor_.SendScintilla(Base::SCI_GETENDSTYLED));
    const std::size_t position = FirstAtOrAfter(styledEnd, noticed.lowPosition);
    if (noticed.insertion) {
        const auto* bytes = static_cast<const char*>(SendForPointer(
            editor_, Base::SCI_GETRANGEPOINTER, position, static_cast<std::intptr_t>(length)));
        Tell({true, position, length, std::string_view(bytes, length)});
        return;
    }
    const bool kept = !noticed.removed.empty() && noticed.removedAt == position;
    Tell({false, position, length, kept ? std::string_view(noticed.removed) : std::string_view()});
}
