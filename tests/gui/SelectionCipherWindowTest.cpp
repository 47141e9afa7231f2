#include "MainWindowFixture.h"

#include <QMenu>
#include <QStatusBar>
#include <cctype>
#include <string>
#include <vector>

// The ciphers on what is selected alone: Rot13 Selection and Rot47 Selection.

namespace {

class SelectionCipher : public MainWindowFixture {
protected:
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&EditorWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    static constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QString StatusMessage() { return Main().Window().findChild<QStatusBar*>()->currentMessage(); }
};

std::string NumberedLines(int count) {
    std::string text;
    for (int line = 1; line <= count; ++line) {
        text += "line " + std::to_string(line) + " \xc3\xa9t\xc3\xa9\r\n";
    }
    return text;
}

// Only the selected bytes turn, ASCII ones alone; the selection, the caret and the view stay, the
// same key gives the text back, and undo and redo take the cipher as one step.
TEST_F(SelectionCipher, OnlyTheSelectionTurnsAndStaysSelected) {
    const std::string lines = NumberedLines(200);
    SetText(lines);
    View().ScrollToLine(90);
    const std::size_t from = View().LineStart(100) + 2;
    const std::size_t to = View().LineStart(102) + 7;
    const TextRange selection{from, to};
    View().Select(selection);
    struct Case {
        int key;
        std::string (*turn)(std::string);
    };
    const auto rot13 = [](std::string s) {
        for (char& c : s) {
            if (std::isalpha(static_cast<unsigned char>(c))) {
                const char base = std::islower(static_cast<unsigned char>(c)) ? 'a' : 'A';
                c = static_cast<char>(base + (c - base + 13) % 26);
            }
        }
        return s;
    };
    const auto rot47 = [](std::string s) {
        for (char& c : s) {
            if (c >= '!' && c <= '~') {
                c = static_cast<char>('!' + (c - '!' + 47) % 94);
            }
        }
        return s;
    };
    for (const Case& c : {Case{Qt::Key_R, rot13}, Case{Qt::Key_E, rot47}}) {
        const std::string turned =
            lines.substr(0, from) + c.turn(lines.substr(from, to - from)) + lines.substr(to);
        Key(c.key, kCtrlShift);
        EXPECT_TRUE(Text() == turned);
        EXPECT_EQ(View().Selection(), selection);
        EXPECT_EQ(View().FirstVisibleLine(), 90u);
        Key(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_TRUE(Text() == lines) << "one undo step";
        Key(Qt::Key_Y, Qt::ControlModifier);
        EXPECT_TRUE(Text() == turned) << "redone";
        Key(c.key, kCtrlShift);
        EXPECT_TRUE(Text() == lines) << "the same key again";
        EXPECT_EQ(View().Selection(), selection);
    }
}

TEST_F(SelectionCipher, NothingSelectedChangesNothingAndSaysSo) {
    SetText("Hello");
    View().MoveCaretTo(2);
    for (int key : {Qt::Key_R, Qt::Key_E}) {
        Main().Window().findChild<QStatusBar*>()->clearMessage();
        Key(key, kCtrlShift);
        EXPECT_EQ(Text(), "Hello");
        EXPECT_EQ(StatusMessage(), "Select the text to rotate first.");
        EXPECT_EQ(View().Caret(), 2u);
    }
}

// A rectangle's parts turn, each as far as the rectangle reaches on its line, and what lies
// between them does not.
TEST_F(SelectionCipher, EveryPartOfARectangularSelectionTurns) {
    const std::string text = "abcdef\r\nghijkl\r\nmnopqr";
    SetText(text);
    View().MoveCaretTo(1);
    for (int step = 0; step < 2; ++step) {
        Key(Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
    }
    for (int step = 0; step < 3; ++step) {
        Key(Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
    }
    const std::vector<TextRange> parts = View().SelectedParts();
    ASSERT_EQ(parts.size(), 3u);
    std::string expected = text;
    for (const TextRange& part : parts) {
        ASSERT_EQ(text.substr(part.from, part.to - part.from).find('\r'), std::string::npos);
        for (std::size_t at = part.from; at < part.to; ++at) {
            expected[at] = static_cast<char>('a' + (text[at] - 'a' + 13) % 26);
        }
    }
    Key(Qt::Key_R, kCtrlShift);
    EXPECT_EQ(Text(), expected);
    EXPECT_EQ(View().SelectedParts(), parts) << "the same bytes stay selected";
    Key(Qt::Key_R, kCtrlShift);
    EXPECT_EQ(Text(), text) << "the same key again";
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), expected) << "one undo step";
}

// The whole-text commands still turn everything while a selection exists; Rot13 Selection
// follows Convert Numbers as Rot13 does.
TEST_F(SelectionCipher, WholeTextCommandsStayWholeAndNumbersFollowTheButton) {
    SetText("Agent 007 and 123");
    View().Select({0, 9});
    Key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Text(), "Ntrag 007 naq 123");
    Click("ToolButton_ConvertNumbers");
    Key(Qt::Key_R, kCtrlShift);
    EXPECT_EQ(Text(), "Agent 552 naq 123");
    Key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(Text(), "p86?E dda ?2B `ab");
}

// After Paste in the Edit menu, with their shortcuts; the menu items turn the selection too.
TEST_F(SelectionCipher, TheEditMenuOffersBothAfterPaste) {
    QMenu* edit = MenuItem("Edit1").menu();
    QStringList captions;
    QStringList keys;
    for (QAction* action : edit->actions()) {
        captions << action->text().remove('&');
        keys << action->shortcut().toString();
    }
    EXPECT_EQ(captions,
              QStringList({"Copy", "Cut", "Paste", "Rot13 Selection", "Rot47 Selection"}));
    EXPECT_EQ(keys.mid(3), QStringList({"Ctrl+Shift+R", "Ctrl+Shift+E"}));
    SetText("abc");
    View().Select({1, 2});
    MenuItem("ActionRot47Selection1").trigger();
    EXPECT_EQ(Text(), "a3c");
}

} // namespace
