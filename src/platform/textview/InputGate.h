#pragma once

#include <functional>

class IdleWrapping;
class QKeyEvent;
class QsciScintillaBase;

// Scintilla wraps lines while the program is idle, from the top of the text. A caret moved past
// what is wrapped so far makes it wrap all the rest at once, which on a big text freezes the
// window for seconds or minutes; so input that may take the caret there first waits, as
// TextView::SetWaitForWrapping promises.
class InputGate {
public:
    InputGate(QsciScintillaBase& editor, const IdleWrapping& wrapping)
        : editor_(editor)
        , wrapping_(wrapping) {}
    void SetWait(std::function<bool()> wait) { wait_ = std::move(wait); }
    // Whether the key (a click: none) may go on to the text.
    bool LetsThrough(const QKeyEvent* key);

private:
    QsciScintillaBase& editor_;
    const IdleWrapping& wrapping_;
    std::function<bool()> wait_;
};
