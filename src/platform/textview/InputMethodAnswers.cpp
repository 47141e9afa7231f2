/*
 * Answers an input method's queries from a window of text around the caret, cut to the caret's
 * line. Each query builds a fresh window from the editor's present state, so no positions are kept
 * between queries. The surrounding text and the caret and anchor offsets come from that same
 * window, so the offsets index into the text returned.
 */
#include "InputMethodAnswers.h"

#include "scintilla/DocumentCharacters.h"
#include "scintilla/Positions.h"

#include <QFont>
#include <QRect>
#include <Qsci/qsciscintillabase.h>
#include <algorithm>

namespace {

using Base = QsciScintillaBase;

// The most of the caret's line an input method sees on either side of the caret.
constexpr long kAround = 1024;

class CaretSurroundings {
public:
    explicit CaretSurroundings(const QsciScintillaBase& editor)
        : editor_(editor)
        , caret_(Send(Base::SCI_GETCURRENTPOS))
        , line_(static_cast<unsigned long>(Send(Base::SCI_LINEFROMPOSITION, caret_))) {
        const long lineStart = Send(Base::SCI_POSITIONFROMLINE, line_);
        const long lineEnd = Send(Base::SCI_GETLINEENDPOSITION, line_);
        // With the caret at 5000 in a line from 0 to 9000, the window is about 3976 to 6024. Cuts
        // inside the line go through CharacterStart so that no multi-byte character is split; the
        // line's own end needs no such step.
        start_ = std::max(lineStart, CharacterStart(editor, caret_ - kAround));
        end_ = std::min(lineEnd, caret_ + kAround);
        end_ = end_ == lineEnd ? end_ : CharacterStart(editor, end_);
    }

    QVariant Answer(Qt::InputMethodQuery query) const {
        switch (query) {
        case Qt::ImCursorRectangle:
            return QRect(static_cast<int>(Send(Base::SCI_POINTXFROMPOSITION, 0, caret_)),
                         static_cast<int>(Send(Base::SCI_POINTYFROMPOSITION, 0, caret_)),
                         static_cast<int>(Send(Base::SCI_GETCARETWIDTH)),
                         static_cast<int>(Send(Base::SCI_TEXTHEIGHT, line_)));
        case Qt::ImFont:
            return Font();
        case Qt::ImCursorPosition:
            return Offset(caret_);
        case Qt::ImAnchorPosition:
            return Offset(Send(Base::SCI_GETANCHOR));
        case Qt::ImSurroundingText:
            return Text(start_, end_);
        case Qt::ImCurrentSelection:
            return Text(Send(Base::SCI_GETSELECTIONSTART), Send(Base::SCI_GETSELECTIONEND));
        default:
            return editor_.QWidget::inputMethodQuery(query);
        }
    }

private:
    long Send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const {
        return editor_.SendScintilla(message, wParam, lParam);
    }

    // The characters of a range, as far as it lies in the surroundings.
    QString Text(long start, long end) const {
        // Clamping the end against the new start keeps the range in order: one wholly outside the
        // window comes out empty, at the nearer edge.
        start = std::clamp(start, start_, end_);
        return CharactersIn(editor_, start, std::clamp(end, start, end_));
    }

    // Counts UTF-16 units, not bytes, as Qt's text positions do; an anchor beyond the window
    // counts as its edge.
    int Offset(long position) const { return static_cast<int>(Text(start_, position).size()); }

    QFont Font() const {
        const auto style = static_cast<unsigned long>(Send(Base::SCI_GETSTYLEAT, caret_));
        // Asked without a buffer, Scintilla returns only the name's length; the extra byte below
        // is for the terminating zero it writes.
        const auto length = static_cast<qsizetype>(Send(Base::SCI_STYLEGETFONT, style));
        QByteArray name(length + 1, '\0');
        editor_.SendScintilla(Base::SCI_STYLEGETFONT, style, static_cast<void*>(name.data()));
        name.truncate(length);
        return QFont(QString::fromUtf8(name), static_cast<int>(Send(Base::SCI_STYLEGETSIZE, style)),
                     Send(Base::SCI_STYLEGETBOLD, style) != 0 ? QFont::Bold : -1,
                     Send(Base::SCI_STYLEGETITALIC, style) != 0);
    }

    const QsciScintillaBase& editor_;
    // Stays declared before line_, whose initializer reads it.
    long caret_;
    unsigned long line_;
    long start_ = 0;
    long end_ = 0;
};

} // namespace

QVariant AnswerInputMethod(const QsciScintillaBase& editor, Qt::InputMethodQuery query) {
    return CaretSurroundings(editor).Answer(query);
}
