#pragma once

#include <QObject>

class QsciScintillaBase;

// Scintilla widens the horizontal scroll range to the widest line it has drawn, and each
// widening draws the whole view again, twice when it comes during a paint: typing at the end of
// the widest line paid that at every key. Kept half a view ahead, it widens once per half a view
// of typing. Owned by the editor.
class ScrollWidthAhead : public QObject {
public:
    explicit ScrollWidthAhead(QsciScintillaBase& editor);

private:
    void KeepAhead();

    QsciScintillaBase& editor_;
    long widthSet_ = 0;
};
