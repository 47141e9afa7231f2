#include "EditsTold.h"

#include "PointerResults.h"

#include <Qsci/qsciscintillabase.h>
#include <utility>

namespace {
using Base = QsciScintillaBase;
}

EditsTold::EditsTold(QsciScintillaBase& editor)
    : QObject(&editor)
    , editor_(editor) {
    connect(&editor, &Base::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int, int, int, int, int, int) {
                Noticed(type, position, length);
            });
    connect(&editor, &Base::SCN_UPDATEUI, this, [this](int) { TellPending(); });
}

void EditsTold::Noticed(int type, long position, long length) {
    if ((type & (Base::SC_MOD_BEFOREINSERT | Base::SC_MOD_BEFOREDELETE)) == 0) {
        return;
    }
    TellPending();
    if ((type & Base::SC_MOD_BEFOREINSERT) != 0) {
        pending_ = {position, length, editor_.SendScintilla(Base::SCI_GETLENGTH) + length};
    } else {
        Tell({false, static_cast<std::size_t>(position), static_cast<std::size_t>(length), {}});
    }
}

void EditsTold::Tell(const TextEdit& edit) const {
    for (const auto& follower : followers_) {
        follower(edit);
    }
}

// An insertion that found no memory left the text as it was.
void EditsTold::TellPending() {
    if (!pending_) {
        return;
    }
    const auto [position, length, lengthAfter] = *std::exchange(pending_, std::nullopt);
    if (followers_.empty() || editor_.SendScintilla(Base::SCI_GETLENGTH) != lengthAfter) {
        return;
    }
    const auto* bytes = static_cast<const char*>(SendForPointer(
        editor_, Base::SCI_GETRANGEPOINTER, static_cast<std::uintptr_t>(position), length));
    Tell({true, static_cast<std::size_t>(position), static_cast<std::size_t>(length),
          std::string_view(bytes, static_cast<std::size_t>(length))});
}
