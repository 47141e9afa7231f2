/*
 * Loads a text just over 2 GB into the main window, then moves and types at its end through real
 * key events. Every line but the last is 64 bytes long, so expected positions follow from line
 * numbers alone.
 */
#include "MainWindowFixture.h"

#include <QTest>

namespace {

class HugeText : public MainWindowFixture {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "gigabytes under AddressSanitizer take too long; the plain build runs it";
#endif
        MainWindowFixture::SetUp();
    }
};

// Positions past 2 GB must neither wrap round nor point into other memory.
TEST_F(HugeText, ATextPastTwoGigabytesShowsItsLastLineAndTakesEditsThere) {
    constexpr std::size_t kLines = (std::size_t{2} << 30) / 64 + 1000;
    std::string text;
    // The 16 spare bytes hold the 13 of the last line, so the buffer is never moved while it
    // grows.
    text.reserve(kLines * 64 + 16);
    for (std::size_t line = 0; line < kLines; ++line) {
        text.append(61, static_cast<char>('a' + line % 26));
        text += "|\r\n";
    }
    text += "the last line";
    SetText(text);
    text = {};
    ASSERT_GT(Main().RichEdit1->GetTextLen(), std::size_t{1} << 31);

    const std::size_t lastLine = View().LineCount() - 1;
    EXPECT_EQ(lastLine, kLines);
    const std::size_t lastStart = View().LineStart(lastLine);
    EXPECT_EQ(lastStart, kLines * 64);
    EXPECT_EQ(View().Text().substr(lastStart), "the last line");

    QTest::keyClick(&EditorWidget(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(View().LineOf(View().Caret()), lastLine);
    QTest::keyClick(&EditorWidget(), Qt::Key_Home);
    QTest::keyClicks(&EditorWidget(), "typed ");
    EXPECT_EQ(View().Text().substr(lastStart), "typed the last line");
    // The line before must be unchanged, which shows that the typing went in exactly at the last
    // line's start.
    EXPECT_EQ(View().Text().substr(lastStart - 64, 64),
              std::string(61, static_cast<char>('a' + (kLines - 1) % 26)) + "|\r\n");
}

} // namespace
