#pragma once

#include <QPointer>
#include <Qsci/qsciscintillabase.h>

// Whether Scintilla still has lines to wrap while the program is idle. QScintilla does that
// idle work on a timer of its own, which it makes the first time there is any and keeps out of
// reach; it is caught here as it is made, while the editor is new.
class IdleWrapping {
public:
    explicit IdleWrapping(QsciScintillaBase& editor);
    bool Pending() const;
    // Holds the idle work back, and lets it go on where it was.
    void Pause();
    void Resume();

private:
    QPointer<QObject> timer_;
    bool paused_ = false;
};
