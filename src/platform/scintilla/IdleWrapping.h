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

private:
    QPointer<QObject> timer_;
};
