#include "MainWindowFixture.h"

#include <string>

namespace {

class InPlaceCipher : public MainWindowFixture {
protected:
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&EditorWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    // A place in the text as line and byte within it.
    std::size_t At(std::size_t line, std::size_t index) { return View().LineStart(line) + index; }
};

std::string NumberedLines(int count) {
    std::string text;
    for (int line = 1; line <= count; ++line) {
        text += "line " + std::to_string(line) + "\r\n";
    }
    return text;
}

TEST_F(InPlaceCipher, CaretSelectionAndViewStayThroughBothCiphers) {
    SetText(NumberedLines(200));
    View().ScrollToLine(90);
    const TextRange selection{At(100, 1), At(100, 4)};
    View().Select(selection);
    for (int key : {Qt::Key_R, Qt::Key_E}) {
        Key(key, Qt::ControlModifier);
        EXPECT_EQ(View().Selection(), selection);
        EXPECT_EQ(View().FirstVisibleLine(), 90u);
    }
    Key(Qt::Key_E, Qt::ControlModifier);
    Key(Qt::Key_R, Qt::ControlModifier);
    Key(Qt::Key_Right);
    QTest::keyClicks(&EditorWidget(), "X");
    const std::string lines = NumberedLines(200);
    const std::size_t at = lines.find("line 101") + 4; // where the selection ended
    EXPECT_EQ(Text(), lines.substr(0, at) + "X" + lines.substr(at));
}

// A replacement is done in place, the caret staying, only where the text keeps its shape;
// otherwise a new text starts at its beginning.
TEST_F(InPlaceCipher, OnlyAShapeKeepingSubstitutionKeepsTheCaret) {
    const struct {
        const char* name;
        const char* replacement;
        bool inPlace;
    } cases[] = {
        {"ROT13", "nop\r\nqrs\r\n", true},
        {"ROT47", "234\r\n567\r\n", true},
        {"a line break moved", "abcd\r\nef\r\n", false},
        {"a different length", "abc\r\ndef\r\nX", false},
        {"not a substitution", "aaa\r\nbbb\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetText("abc\r\ndef\r\n");
        View().MoveCaretTo(At(1, 2));
        SetText(c.replacement);
        EXPECT_EQ(Text(), c.replacement);
        EXPECT_EQ(View().Caret(), c.inPlace ? At(1, 2) : 0);
    }
}

TEST_F(InPlaceCipher, ACipherIsOneUndoStepAndBothRedoKeysRedoIt) {
    SetText("");
    QTest::keyClicks(&EditorWidget(), "abc");
    Key(Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(Text(), "nop");

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), "abc");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), "");
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Text(), "abc");
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Text(), "nop");

    // Two ciphers in a row are two steps, each undone by its own table.
    Key(Qt::Key_E, Qt::ControlModifier);
    ASSERT_EQ(Text(), "?@A");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), "nop");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), "abc");
}

// The text's one-byte-per-character or UTF-8 reading stays as it was.
TEST_F(InPlaceCipher, UndoGivesBackTheExactBytes) {
    for (const std::string& text : {std::string("Gr\xc3\xbc\xc3\x9f"
                                                "e 42\r\n"),
                                    std::string("caf\xe9\0X\r\n", 8)}) {
        SetText(text);
        Key(Qt::Key_E, Qt::ControlModifier);
        EXPECT_NE(Text(), text);
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Text(), text);
    }
}

} // namespace
