#pragma once

#include "TextEdit.h"

#include <QObject>
#include <functional>
#include <optional>

class QsciScintillaBase;

// Tells of every edit Scintilla makes to the text. Scintilla's notice of an insertion comes
// before the text is in and without it; the insertion is told once it is in, at the next edit,
// the next update of the view, or when asked. Owned by the editor.
class EditsTold : public QObject {
public:
    explicit EditsTold(QsciScintillaBase& editor);
    void SetTold(std::function<void(const TextEdit&)> told) { told_ = std::move(told); }
    // Tells an insertion not told yet.
    void TellPending();

private:
    void Noticed(int type, long position, long length);

    QsciScintillaBase& editor_;
    std::function<void(const TextEdit&)> told_;
    struct Insertion {
        long position;
        long length;
        long lengthAfter;
    };
    std::optional<Insertion> pending_;
};
