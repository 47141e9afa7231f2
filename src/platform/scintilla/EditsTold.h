#pragma once

#include "TextEdit.h"

#include <QObject>
#include <functional>
#include <optional>
#include <vector>

class QsciScintillaBase;

// Tells of every edit Scintilla makes to the text: a deletion while its bytes are still there, an
// insertion once they are in. Scintilla's notice of an insertion comes before the text is in and
// without it; the insertion is told at the next edit, the next update of the view, or when
// asked. Owned by the editor.
class EditsTold : public QObject {
public:
    explicit EditsTold(QsciScintillaBase& editor);
    // Every edit goes to each follower, in the order they came.
    void Follow(std::function<void(const TextEdit&)> follower) {
        followers_.push_back(std::move(follower));
    }
    // Tells an insertion not told yet.
    void TellPending();

private:
    void Noticed(int type, long position, long length);
    void Tell(const TextEdit& edit) const;

    QsciScintillaBase& editor_;
    std::vector<std::function<void(const TextEdit&)>> followers_;
    struct Insertion {
        long position;
        long length;
        long lengthAfter;
    };
    std::optional<Insertion> pending_;
};
