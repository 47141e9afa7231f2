#pragma once

#include "TextEdit.h"

#include <QObject>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QsciScintillaBase;

// Tells of every edit Scintilla makes to the text, once it is made, with its full position and
// length. Scintilla's notices come before an edit and carry positions in 32 bits; an edit is told
// at the next edit, the next update of the view, or when asked. Owned by the editor.
class EditsTold : public QObject {
public:
    explicit EditsTold(QsciScintillaBase& editor);
    // Every edit goes to each follower, in the order they came.
    void Follow(std::function<void(const TextEdit&)> follower) {
        followers_.push_back(std::move(follower));
    }
    // Tells an edit not told yet.
    void TellPending();
    // Edits made while muted are told to nobody: their maker tells of them its own way.
    void SetMuted(bool muted) { muted_ = muted; }

private:
    struct Noticed {
        bool insertion;
        std::uint32_t lowPosition;
        std::uint32_t lowLength;
        std::size_t lengthBefore;
        // A small deletion's bytes, taken before they go, and where they were taken.
        std::string removed;
        std::size_t removedAt;
    };

    void Notice(int type, int position, int length);
    void KeepRemoved(Noticed& deletion) const;
    std::size_t Length() const;
    void Tell(const TextEdit& edit) const;

    QsciScintillaBase& editor_;
    std::vector<std::function<void(const TextEdit&)>> followers_;
    std::optional<Noticed> pending_;
    bool muted_ = false;
};
