#pragma once

#include "AccessibleText.h"
#include "EditorAccessible.h"

#include <QObject>
#include <functional>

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
    // For edits a cipher makes through the text, told as a substitution is rather than edit by
    // edit, which would have the reader say every character put in.
    static void HearAsSubstitution(QsciScintillaBase& editor, const std::function<void()>& edits);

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
    bool editsUntold_ = false;
    long windowStart_ = 0;
};
