#pragma once

#include <QVariant>

class QsciScintillaBase;

// What an input method asks of the text around the caret. QScintilla's answers hold positions in
// int and take the whole paragraph, which past 2 GB are wrapped numbers and can be the whole
// text; these take the caret's line, up to 1 KB either side of the caret, positions in full.
QVariant AnswerInputMethod(const QsciScintillaBase& editor, Qt::InputMethodQuery query);
