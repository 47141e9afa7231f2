/*
 * Drives a ScintillaEditor with synthetic keys and clicks while idle line wrapping is still
 * pending, and checks which input is let through and which waits. The fixture shows a huge text,
 * turns wrapping on and puts a callback in place of the wait. The callback counts its calls in
 * waits_ and answers with waitSucceeds_, so each test decides whether the wait ended or was given
 * up, then reads the caret to see whether the input arrived.
 */
#include "ShownText.h"
#include "textview/ScintillaEditor.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

namespace {

using Base = QsciScintillaBase;

// A text whose wrapping outlasts a test step, in a view that shows its first lines.
class GateWhileWrapping : public testing::Test {
protected:
    void SetUp() override {
        editor_.resize(300, 200);
        editor_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor_));
        std::string text;
        // Each line is 61 bytes, so the text is about 12 MB.
        for (int line = 0; line < 200000; ++line) {
            text += "a line long enough to be wrapped somewhere in a narrow view\r\n";
        }
        ShowText(editor_, text, true);
        editor_.SetWaitForWrapping([this] {
            ++waits_;
            return waitSucceeds_;
        });
        editor_.SendScintilla(Base::SCI_SETWRAPMODE, Base::SC_WRAP_WORD);
        QApplication::processEvents();
        // Without pending wrapping the tests would pass or fail for the wrong reason, so the
        // set-up stops here.
        ASSERT_TRUE(editor_.WrappingPending());
    }
    long Caret() { return editor_.SendScintilla(Base::SCI_GETCURRENTPOS); }

    ScintillaEditor editor_{nullptr};
    int waits_ = 0;
    bool waitSucceeds_ = false;
};

// Keys that keep the caret on the first screen go through at once; the rest wait, and are
// dropped when the user gives up waiting.
TEST_F(GateWhileWrapping, KeysNearTheCaretGoThroughAndFarOnesWait) {
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool waits;
    };
    const Case cases[] = {
        {Qt::Key_X, Qt::NoModifier, false},        {Qt::Key_Down, Qt::NoModifier, false},
        {Qt::Key_Shift, Qt::ShiftModifier, false}, {Qt::Key_Control, Qt::ControlModifier, false},
        {Qt::Key_End, Qt::ControlModifier, true},  {Qt::Key_PageDown, Qt::NoModifier, true},
    };
    for (const Case& c : cases) {
        // The count starts from zero for each key, so one key's wait cannot hide in the next
        // one's.
        waits_ = 0;
        const long before = Caret();
        QTest::keyClick(&editor_, c.key, c.modifiers);
        EXPECT_EQ(waits_, c.waits ? 1 : 0) << c.key;
        if (c.waits) {
            EXPECT_EQ(Caret(), before) << c.key << " went through though the wait was given up";
        }
    }
    // X was typed at the very start, in front of the text's first letter, and no later key changed
    // the text.
    EXPECT_EQ(ShownBytes(editor_).substr(0, 2), "xa");
}

TEST_F(GateWhileWrapping, AFarKeyGoesThroughOnceTheWaitEnds) {
    waitSucceeds_ = true;
    QTest::keyClick(&editor_, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(waits_, 1);
    EXPECT_EQ(static_cast<std::size_t>(Caret()), ShownBytes(editor_).size());
}

TEST_F(GateWhileWrapping, AClickWaitsAndIsDroppedWhenTheUserGivesUp) {
    // The click lands near the top left corner, so a caret still at 5 shows that it was dropped.
    editor_.SendScintilla(Base::SCI_GOTOPOS, 5ul);
    QTest::mouseClick(editor_.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(waits_, 1);
    EXPECT_EQ(Caret(), 5);
}

} // namespace
