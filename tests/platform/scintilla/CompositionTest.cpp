#include "ShownText.h"
#include "errors/Exceptions.h"
#include "textview/ScintillaEditor.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <gtest/gtest.h>
#include <string>

namespace {

void Commit(QWidget& editor, const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(&editor, &event);
}

// Text committed by an input method lands at the caret as its bytes, or is refused whole with
// the reason, as typed text is; never as stand-in characters.
TEST(Composition, CommittedTextLandsAsItsBytesOrIsRefusedWhole) {
    struct Case {
        bool utf8;
        QString committed;
        std::string bytes;
        const char* refusal; // empty: held
    };
    const Case cases[] = {
        {true, QStringLiteral("\u20ac \u0416 \u00e9"), "ab\xe2\x82\xac \xd0\x96 \xc3\xa9|cd", ""},
        {false, QStringLiteral("\u00e9\u00df"), "ab\xe9\xdf|cd", ""},
        {false, QStringLiteral("\u20ac \u0416 \u00e9"), "ab|cd", "(U+20AC)"},
    };
    for (const Case& c : cases) {
        ScintillaEditor editor(nullptr);
        ShowText(editor, "ab|cd", c.utf8);
        editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 2);
        std::string refusal;
        editor.SetRunUserCommand([&refusal](const std::function<void()>& command) {
            try {
                command();
            } catch (const Exception& error) {
                refusal = error.what();
            }
        });
        Commit(editor, c.committed);
        EXPECT_EQ(ShownBytes(editor), c.bytes) << c.committed.toStdString();
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << refusal;
        EXPECT_EQ(refusal.empty(), std::string(c.refusal).empty()) << refusal;
    }
}

// The text being composed shows at the caret and makes way for what is committed.
TEST(Composition, TheComposedTextShowsUntilCommitted) {
    ScintillaEditor editor(nullptr);
    ShowText(editor, "ab", true);
    editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 1);
    QInputMethodEvent composing(QStringLiteral("\u00e8"), {});
    QApplication::sendEvent(&editor, &composing);
    EXPECT_EQ(ShownBytes(editor), "a\xc3\xa8"
                                  "b");
    Commit(editor, QStringLiteral("\u00e9"));
    EXPECT_EQ(ShownBytes(editor), "a\xc3\xa9"
                                  "b");
    editor.SendScintilla(QsciScintillaBase::SCI_UNDO);
    EXPECT_EQ(ShownBytes(editor), "ab") << "the composition left a step of its own";
}

} // namespace
