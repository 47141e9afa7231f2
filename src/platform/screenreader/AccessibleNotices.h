#pragma once

#include "AccessibleText.h"
#include "EditorAccessible.h"

#include <QObject>

class EditsTold;
class QsciScintillaBase;
struct TextEdit;

// Tells a listening screen reader what changed in the text control: each edit, the caret's moves,
// a new text, a substitution in place, and the window AccessibleText reads through when it
// moves. QScintilla would count characters from the start of the text for every edit even with
// no screen reader about; the editor leaves the notices it bases that on unsent, and nothing here
// is asked or announced while no assistive technology listens. Owned by the editor.
class AccessibleNotices : public QObject {
public:
    AccessibleNotices(QsciScintillaBase& editor, OutsideAccess& outside, EditsTold& edits);

    // For a text replaced whole by another document.
    static void AnnounceNewText(QsciScintillaBase& editor);
    // For a text whose bytes were substituted where they are, every line changed, its length
    // kept.
    static void AnnounceSubstitution(QsciScintillaBase& editor);

private:
    // The editor's notices while a screen reader listens; otherwise none.
    static AccessibleNotices* Listened(QsciScintillaBase& editor);
    void AnnounceEdit(const TextEdit& edit);
    void AnnounceCaret();
    void AnnounceWindow();

    QsciScintillaBase& editor_;
    OutsideAccess& outside_;
    AccessibleText text_;
    long caretOffset_ = -1;
    long windowStart_ = 0;
};
