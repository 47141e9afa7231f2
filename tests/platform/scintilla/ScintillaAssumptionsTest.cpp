#include "ShownText.h"
#include "screenreader/EditorAccessible.h"
#include "textview/ScintillaEditor.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <thread>

namespace {

using namespace std::string_literals;

class ScintillaAssumptions : public testing::Test {
protected:
    void SetUp() override {
        editor_.resize(300, 200);
        editor_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor_));
    }

    long Send(unsigned int message, unsigned long w = 0, long l = 0) {
        return editor_.SendScintilla(message, w, l);
    }
    void Show(std::string_view bytes, bool utf8) { ShowText(editor_, bytes, utf8); }
    std::string_view Bytes() { return ShownBytes(editor_); }

    ScintillaEditor editor_{nullptr};
};

// Scintilla's loader interface, built away from the view: the bytes arrive whole, NULs and
// bytes that are not UTF-8 included, with the code page asked for.
TEST_F(ScintillaAssumptions, ADocumentBuiltAwayFromTheViewShowsItsExactBytes) {
    const std::string cases[] = {"caf\xe9\0x\r\nline\r\n"s, "a\xc3\xa9\r\n\xf0\x9d\x84\x9e"s, ""s};
    for (const std::string& bytes : cases) {
        const bool utf8 = bytes.find('\xe9') == std::string::npos;
        Show(bytes, utf8);
        EXPECT_EQ(Bytes(), bytes);
        EXPECT_EQ(Send(QsciScintillaBase::SCI_GETCODEPAGE) == QsciScintillaBase::SC_CP_UTF8, utf8);
        EXPECT_EQ(Send(QsciScintillaBase::SCI_GETLINECOUNT),
                  1 + static_cast<long>(std::count(bytes.begin(), bytes.end(), '\n')));
    }
}

// The room kept for typing is the document's own: keys typed at the end of a text shown whole
// do not move it, which would copy the whole text while the user waits.
TEST_F(ScintillaAssumptions, TypingIntoTheRoomKeptDoesNotMoveTheText) {
    Show(std::string(4 << 20, 'x'), true);
    const char* before = Bytes().data();
    Send(QsciScintillaBase::SCI_DOCUMENTEND);
    for (int key = 0; key < 10000; ++key) {
        editor_.SendScintilla(QsciScintillaBase::SCI_ADDTEXT, std::uintptr_t{1}, "y");
    }
    EXPECT_EQ(Bytes().data(), before);
    EXPECT_EQ(Bytes().size(), std::size_t{(4 << 20) + 10000});
}

// Scintilla widens the horizontal scroll range to the widest line drawn, and every widening
// draws the whole view again; typing at the end of the widest line must not widen it each key.
TEST_F(ScintillaAssumptions, TypingPastTheWidestLineWidensTheScrollRangeSeldom) {
    Send(QsciScintillaBase::SCI_SETSCROLLWIDTH, 1);
    Send(QsciScintillaBase::SCI_SETSCROLLWIDTHTRACKING, 1);
    Show(std::string(60, 'x'), true);
    Send(QsciScintillaBase::SCI_DOCUMENTEND);
    QApplication::processEvents();
    long width = Send(QsciScintillaBase::SCI_GETSCROLLWIDTH);
    int widenings = 0;
    for (int key = 0; key < 40; ++key) {
        QTest::keyClick(&editor_, Qt::Key_W);
        QApplication::processEvents();
        const long now = Send(QsciScintillaBase::SCI_GETSCROLLWIDTH);
        widenings += now != width ? 1 : 0;
        width = now;
    }
    EXPECT_EQ(Bytes(), std::string(60, 'x') + std::string(40, 'w'));
    EXPECT_GE(widenings, 1);
    EXPECT_LE(widenings, 4);
}

// QScintilla's idle work has a timer we find as the editor is made; it runs while lines wait to
// be wrapped and stops once they are.
TEST_F(ScintillaAssumptions, IdleWrappingIsSeenToRunAndToEnd) {
    std::string text;
    for (int line = 0; line < 20000; ++line) {
        text += "a line long enough to be wrapped somewhere in a narrow view\r\n";
    }
    Show(text, true);
    EXPECT_FALSE(editor_.WrappingPending());
    Send(QsciScintillaBase::SCI_SETWRAPMODE, QsciScintillaBase::SC_WRAP_WORD);
    QApplication::processEvents();
    EXPECT_TRUE(editor_.WrappingPending());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !editor_.WrappingPending(); }, 60000));
}

// Bytes lent to be written on another thread are read by nothing on the window's thread: the
// idle wrapping waits, and assistive technology is told that the text is busy and gets none of
// it. Both go on once the bytes come back.
TEST_F(ScintillaAssumptions, NothingReadsBytesLentToBeWritten) {
    std::string text;
    for (int line = 0; line < 20000; ++line) {
        text += "a line long enough to be wrapped somewhere in a narrow view\r\n";
    }
    Show(text, true);
    Send(QsciScintillaBase::SCI_SETWRAPMODE, QsciScintillaBase::SC_WRAP_WORD);
    QApplication::processEvents();
    ASSERT_TRUE(editor_.WrappingPending());
    // Lines not wrapped yet count as one line on screen each.
    const auto linesOnScreen = [this] {
        return Send(QsciScintillaBase::SCI_VISIBLEFROMDOCLINE,
                    static_cast<unsigned long>(Send(QsciScintillaBase::SCI_GETLINECOUNT)));
    };
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&editor_);
    QAccessibleTextInterface* reader = accessible->textInterface();

    char* const bytes = editor_.LendBytes();
    const long linesWhenLent = linesOnScreen();
    std::thread writer([bytes, n = text.size()] { std::fill(bytes, bytes + n, 'x'); });
    QTest::qWait(200);
    EXPECT_EQ(linesOnScreen(), linesWhenLent) << "lines were wrapped";
    EXPECT_TRUE(accessible->state().busy);
    EXPECT_EQ(reader->text(0, 5), QString());
    EXPECT_EQ(reader->characterCount(), 0);
    int start = 0;
    int end = 0;
    EXPECT_EQ(reader->textAtOffset(0, QAccessible::LineBoundary, &start, &end), QString());
    writer.join();
    editor_.ReturnBytes();
    editor_.ShowChangedBytes();

    EXPECT_FALSE(accessible->state().busy);
    EXPECT_EQ(reader->text(0, 5), QStringLiteral("xxxxx"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return !editor_.WrappingPending(); }, 60000));
    EXPECT_GT(linesOnScreen(), linesWhenLent);
}

// Assistive technology gets our interface, which counts characters, not bytes.
TEST_F(ScintillaAssumptions, AssistiveTechnologyReadsCharactersAndTheCaret) {
    Show("a\xc3\xa9\xe2\x82\xac\r\nz", true);
    Send(QsciScintillaBase::SCI_GOTOPOS, 8); // before the z
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&editor_);
    ASSERT_NE(accessible, nullptr);
    QAccessibleTextInterface* text = accessible->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_NE(dynamic_cast<EditorAccessible*>(accessible), nullptr) << "QScintilla's own";
    EXPECT_EQ(text->characterCount(), 6);
    EXPECT_EQ(text->text(0, 6), QString::fromUtf8("a\xc3\xa9\xe2\x82\xac\r\nz"));
    EXPECT_EQ(text->cursorPosition(), 5);
}

} // namespace
