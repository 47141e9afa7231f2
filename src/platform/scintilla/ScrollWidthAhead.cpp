/*
 * After each paint, compares Scintilla's scroll width with the one last set here and pads it when
 * they differ.
 */
#include "ScrollWidthAhead.h"

#include <Qsci/qsciscintillabase.h>

ScrollWidthAhead::ScrollWidthAhead(QsciScintillaBase& editor)
    : QObject(&editor)
    , editor_(editor) {
    connect(&editor, &QsciScintillaBase::SCN_PAINTED, this, [this] { KeepAhead(); });
}

void ScrollWidthAhead::KeepAhead() {
    const long width = editor_.SendScintilla(QsciScintillaBase::SCI_GETSCROLLWIDTH);
    // Without this test every paint would widen the range again.
    if (width != widthSet_) {
        // Width 2000 in a view 800 wide becomes 2400.
        widthSet_ = width + editor_.viewport()->width() / 2;
        editor_.SendScintilla(QsciScintillaBase::SCI_SETSCROLLWIDTH,
                              static_cast<unsigned long>(widthSet_));
    }
}
