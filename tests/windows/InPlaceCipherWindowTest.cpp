/*
 * Checks that ciphers run by key, Ctrl+R for ROT13 and Ctrl+E for ROT47, change the text in place
 * in the main window. Caret, selection and scroll position must survive, and each cipher must be a
 * single undo step that gives back the exact bytes. SetText takes part as well: a replacement that
 * amounts to such a substitution also keeps the caret.
 */
#include "MainWindowFixture.h"

#include <string>
#include <tuple>

namespace {

class InPlaceCipher : public MainWindowFixture {
protected:
    ScintillaEditor& Editor() { return Main().RichEdit1->Editor(); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&EditorWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    std::pair<int, int> Caret() {
        int line = 0;
        int index = 0;
        Editor().getCursorPosition(&line, &index);
        return {line, index};
    }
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
    Editor().setFirstVisibleLine(90);
    Editor().setSelection(100, 1, 100, 4);
    for (int key : {Qt::Key_R, Qt::Key_E}) {
        Key(key, Qt::ControlModifier);
        int fromLine = 0, fromIndex = 0, toLine = 0, toIndex = 0;
        Editor().getSelection(&fromLine, &fromIndex, &toLine, &toIndex);
        EXPECT_EQ(std::make_tuple(fromLine, fromIndex, toLine, toIndex),
                  std::make_tuple(100, 1, 100, 4));
        EXPECT_EQ(Editor().firstVisibleLine(), 90);
    }
    // The loop left ROT47 over ROT13. Each cipher is its own inverse, so applying them in reverse
    // order brings the original text back.
    Key(Qt::Key_E, Qt::ControlModifier);
    Key(Qt::Key_R, Qt::ControlModifier);
    // With a selection, Right only drops it and leaves the caret at its end, index 4.
    Key(Qt::Key_Right);
    QTest::keyClicks(&EditorWidget(), "X");
    const std::string lines = NumberedLines(200);
    const std::size_t at = lines.find("line 101") + 4; // where the selection ended
    EXPECT_EQ(Text(), lines.substr(0, at) + "X" + lines.substr(at));
}

// A replacement is done in place, the caret staying, only where the text keeps its shape;
// otherwise a new text starts at its beginning.
TEST_F(InPlaceCipher, OnlyAShapeKeepingSubstitutionKeepsTheCaret) {
    // The moved break keeps the length of 10 bytes but not the place of the CR LF. In the last
    // case a, b and c all become a, so the change could not be reversed.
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
        // Away from the start, so a kept caret can be told from one put back to (0, 0).
        Editor().setCursorPosition(1, 2);
        SetText(c.replacement);
        EXPECT_EQ(Text(), c.replacement);
        EXPECT_EQ(Caret(), c.inPlace ? std::make_pair(1, 2) : std::make_pair(0, 0));
    }
}

// The typed letters form one undo step and the cipher another, so two undos lead from "nop"
// through "abc" to the empty text.
TEST_F(InPlaceCipher, ACipherIsOneUndoStepAndBothRedoKeysRedoIt) {
    SetText("");
    QTest::keyClicks(&EditorWidget(), "abc");
    Key(Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(Text(), "nop");

    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), "abc");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), "");
    // The first redo uses Ctrl+Shift+Z and the second Ctrl+Y, each bringing back one step.
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Text(), "abc");
    Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Text(), "nop");

    // Two ciphers in a row are two steps, each undone by its own table.
    Key(Qt::Key_E, Qt::ControlModifier);
    // ROT47 works on the ROT13 result: n is 110, and 110 + 47 - 94 gives 63, the question mark.
    ASSERT_EQ(Text(), "?@A");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), "nop");
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), "abc");
}

// The text's one-byte-per-character or UTF-8 reading stays as it was.
TEST_F(InPlaceCipher, UndoGivesBackTheExactBytes) {
    // The first literal is split because the e would otherwise be read as part of the hex escape.
    // The second gives its length, 8, because the NUL inside would end it early.
    for (const std::string& text : {std::string("Gr\xc3\xbc\xc3\x9f"
                                                "e 42\r\n"),
                                    std::string("caf\xe9\0X\r\n", 8)}) {
        SetText(text);
        Key(Qt::Key_E, Qt::ControlModifier);
        // Makes sure the cipher changed something; otherwise the undo check would prove nothing.
        EXPECT_NE(Text(), text);
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Text(), text);
    }
}

} // namespace
