/*
 * Edits texts longer than a signed 32-bit position can reach, where a narrowed offset would wrap.
 * One fixture puts a generated text straight into the editor; the other writes a file to disk,
 * opens it, edits its end, then crashes and restores from the journal. Both build lines of a fixed
 * length, so that the expected position of a line is a plain multiplication. They skip themselves
 * where the run would be too slow or the disk too small.
 */
#include "JournalWindowFixture.h"
#include "MainWindowFixture.h"
#include "RotationCiphers.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// 2,147,483,648 + 419,430,400 = 2,566,914,048 bytes. Twice that is the 5 GB of free space asked
// for below.
constexpr std::size_t kPastTwoGigabytes = (std::size_t{2} << 30) + (std::size_t{400} << 20);

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

class HugeText : public MainWindowFixture {
protected:
    void SetUp() override {
        if (kSanitized) {
            // The skip returns from SetUp at once, so the main window is never built and the test
            // body does not run.
            GTEST_SKIP()
                << "gigabytes under AddressSanitizer take too long; the plain build runs it";
        }
        MainWindowFixture::SetUp();
    }
};

// Positions past 2 GB must neither wrap round nor point into other memory.
TEST_F(HugeText, ATextPastTwoGigabytesShowsItsLastLineAndTakesEditsThere) {
    // 33,554,432 lines of 64 bytes make exactly 2 GB, and 1000 more carry the last line's start
    // 64,000 bytes past it.
    constexpr std::size_t kLines = (std::size_t{2} << 30) / 64 + 1000;
    std::string text;
    // The spare 16 bytes hold the 13 of "the last line". Reserving it all avoids a regrowth, which
    // would need the old and the new gigabytes at once.
    text.reserve(kLines * 64 + 16);
    for (std::size_t line = 0; line < kLines; ++line) {
        // 61 letters and the three bytes of "|\r\n" make 64. The letter changes from line to line,
        // so a read that is off by a line shows up.
        text.append(61, static_cast<char>('a' + line % 26));
        text += "|\r\n";
    }
    text += "the last line";
    SetText(text);
    text = {};
    ASSERT_GT(Main().RichEdit1->GetTextLen(), std::size_t{1} << 31);

    const std::size_t lastLine = View().LineCount() - 1;
    // Lines count from 0 and the last has no break after it, so its index equals the number of
    // full lines.
    EXPECT_EQ(lastLine, kLines);
    const std::size_t lastStart = View().LineStart(lastLine);
    EXPECT_EQ(lastStart, kLines * 64);
    EXPECT_EQ(View().Text().substr(lastStart), "the last line");

    QTest::keyClick(&EditorWidget(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(View().LineOf(View().Caret()), lastLine);
    QTest::keyClick(&EditorWidget(), Qt::Key_Home);
    QTest::keyClicks(&EditorWidget(), "typed ");
    EXPECT_EQ(View().Text().substr(lastStart), "typed the last line");
    // The line before must be untouched by the typing. Its index, 33,555,431, leaves 13 when
    // divided by 26, so it is made of the letter n.
    EXPECT_EQ(View().Text().substr(lastStart - 64, 64),
              std::string(61, static_cast<char>('a' + (kLines - 1) % 26)) + "|\r\n");
}

// A file of numbered lines past 2 GB, and its last line.
class HugeFileJournal : public JournalWindow {
protected:
    void SetUp() override {
#if defined(_WIN32)
        GTEST_SKIP()
            << "a text on Windows stays under 2 GB: QScintilla's messages answer in 32 bits "
               "there";
#endif
        if (kSanitized && qEnvironmentVariableIsEmpty("QUIRLPAD_HUGE_TESTS")) {
            GTEST_SKIP() << "gigabytes under AddressSanitizer take minutes; QUIRLPAD_HUGE_TESTS=1 "
                            "runs them";
        }
        JournalWindow::SetUp();
        // The file, and room for the journal and the save beside it.
        if (std::filesystem::space(Folder()).available < 2 * kPastTwoGigabytes) {
            GTEST_SKIP() << "needs 5 GB free beside " << Folder();
        }
    }

    // With eight digits each line is 60 bytes long, break included. The checks rely on it: line k
    // starts at byte 60 * k.
    static std::string NumberedLine(std::size_t number) {
        char line[80];
        std::snprintf(line, sizeof line,
                      "Line %08zu: the quick brown fox jumps over the lazy dog\r\n", number);
        return line;
    }
    // Returns the number of numbered lines.
    static std::size_t WriteHugeFile(const std::string& path) {
        std::ofstream out(path, std::ios::binary);
        std::string chunk;
        std::size_t lines = 0;
        // A chunk ends with the first line that reaches 64 MB: 1,118,482 lines, or 67,108,920
        // bytes. The loop stops after 39 chunks, so the numbers stay within eight digits.
        for (std::size_t written = 0; written < kPastTwoGigabytes; written += chunk.size()) {
            chunk.clear();
            while (chunk.size() < (std::size_t{64} << 20)) {
                chunk += NumberedLine(lines++);
            }
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        }
        out << "THE VERY LAST LINE";
        return lines;
    }
    static std::string Rot13(std::string text) {
        Rot13Text(text.data(), text.size(), false);
        return text;
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&EditorWidget(), key, modifiers);
    }
};

// Every edit at the end of a text past 2 GB, typed, pasted, deleted, undone, redone, rotated or
// committed by an input method, is journaled where it was made: the text comes back byte for
// byte, and a screen reader reads the end of it.
TEST_F(HugeFileJournal, EditsAtTheEndComeBackAfterACrashAndAreReadThere) {
    const std::string path = PathOf("huge.txt");
    const std::size_t lines = WriteHugeFile(path);
    Open(path);
    const std::size_t fileSize = Main().RichEdit1->GetTextLen();
    ASSERT_GT(fileSize, kPastTwoGigabytes);

    Key(Qt::Key_End, Qt::ControlModifier);
    // Typed before the rotation, so it ends up as "ZNEX". The "z" typed after the rotation stays
    // as it is.
    Type(QStringLiteral("MARK"));
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    Key(Qt::Key_V, Qt::ControlModifier);
    Key(Qt::Key_Home);
    Key(Qt::Key_Delete);
    Key(Qt::Key_Backspace); // the line break before, one undo step with the Delete
    // Undo brings back all three bytes and Redo removes them again, so the two leave the text as
    // it was after the Backspace.
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Y, Qt::ControlModifier);
    Click("ToolButton_Rot13");
    Key(Qt::Key_End, Qt::ControlModifier);
    Type(QStringLiteral("z"));
    // Text still being composed; the commit below replaces this "e", which must not appear in the
    // result.
    QInputMethodEvent composing(QStringLiteral("e"), {});
    QApplication::sendEvent(&EditorWidget(), &composing);
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("\u00e9"));
    QApplication::sendEvent(&EditorWidget(), &committed);

    const auto withoutBreak = [](std::string line) {
        return line.substr(0, line.size() - 2);
    };
    // With its line break deleted, the last numbered line runs on into the closing line, which has
    // lost its T.
    const std::string lastLine =
        withoutBreak(Rot13(NumberedLine(lines - 1))) + "UR IREL YNFG YVARZNEXcnfgrqz\xc3\xa9";
    const std::string lineBefore = Rot13(NumberedLine(lines - 2));
    const std::string_view text = View().Text();
    // Delete took 1 byte and Backspace the 2 of the line break; then come 4 for MARK, 6 for
    // pasted, 1 for z and 2 for the accented letter in UTF-8.
    ASSERT_EQ(text.size(), fileSize - 3 + 4 + 6 + 1 + 2) << text.substr(text.size() - 100);
    EXPECT_EQ(text.substr(text.size() - lastLine.size() - lineBefore.size()),
              lineBefore + lastLine);
    // ROT13 keeps lengths, so the middle line is still found by multiplying.
    const std::size_t middle = lines / 2 * lineBefore.size();
    EXPECT_EQ(text.substr(middle, lineBefore.size()), Rot13(NumberedLine(lines / 2)));

    // Offsets in this interface are int, too small for a byte position past 2 GB. The checks
    // therefore compare its cursor, line end and count with one another, not with the size in
    // bytes.
    QAccessibleTextInterface* reader =
        QAccessible::queryAccessibleInterface(&EditorWidget())->textInterface();
    int start = 0;
    int end = 0;
    EXPECT_EQ(
        reader->textAtOffset(reader->cursorPosition() - 1, QAccessible::LineBoundary, &start, &end),
        QString::fromStdString(lastLine));
    EXPECT_EQ(reader->cursorPosition(), end);
    EXPECT_EQ(end, reader->characterCount());
    // Passes in the start of the last line and gets back the bounds of the line before it.
    EXPECT_EQ(reader->textBeforeOffset(start, QAccessible::LineBoundary, &start, &end),
              QString::fromStdString(lineBefore));
    EXPECT_EQ(reader->text(start, start + 4), QStringLiteral("Yvar"));

    // Taken before the crash, because text is only a view of the old editor's memory. Afterwards
    // only its size is used, and a hash spares a second copy of the gigabytes.
    const std::size_t expected = std::hash<std::string_view>{}(text);
    Crash();
    StartAgain(QMessageBox::Yes);
    EXPECT_EQ(View().Text().size(), text.size());
    EXPECT_EQ(std::hash<std::string_view>{}(View().Text()), expected)
        << "the restored text differs";
    EXPECT_EQ(Main().CurrentFileName, path);
}

} // namespace
