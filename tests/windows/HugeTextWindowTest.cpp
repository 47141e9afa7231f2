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

    long Send(unsigned int message, unsigned long wParam = 0, long lParam = 0) {
        return Main().RichEdit1->Editor().SendScintilla(message, wParam, lParam);
    }
};

// Positions past 2 GB must neither wrap round nor point into other memory.
TEST_F(HugeText, ATextPastTwoGigabytesShowsItsLastLineAndTakesEditsThere) {
    constexpr std::size_t kLines = (std::size_t{2} << 30) / 64 + 1000;
    std::string text;
    text.reserve(kLines * 64 + 16);
    for (std::size_t line = 0; line < kLines; ++line) {
        text.append(61, static_cast<char>('a' + line % 26));
        text += "|\r\n";
    }
    text += "the last line";
    SetText(text);
    text = {};
    ASSERT_GT(Main().RichEdit1->GetTextLen(), std::size_t{1} << 31);

    const long lastLine = Send(QsciScintillaBase::SCI_GETLINECOUNT) - 1;
    EXPECT_EQ(static_cast<std::size_t>(lastLine), kLines);
    const long lastStart = Send(QsciScintillaBase::SCI_POSITIONFROMLINE, lastLine);
    EXPECT_EQ(static_cast<std::size_t>(lastStart), kLines * 64);
    EXPECT_EQ(Main().RichEdit1->Text().substr(static_cast<std::size_t>(lastStart)),
              "the last line");

    QTest::keyClick(&EditorWidget(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Send(QsciScintillaBase::SCI_LINEFROMPOSITION,
                   static_cast<unsigned long>(Send(QsciScintillaBase::SCI_GETCURRENTPOS))),
              lastLine);
    QTest::keyClick(&EditorWidget(), Qt::Key_Home);
    QTest::keyClicks(&EditorWidget(), "typed ");
    EXPECT_EQ(Main().RichEdit1->Text().substr(static_cast<std::size_t>(lastStart)),
              "typed the last line");
    EXPECT_EQ(Main().RichEdit1->Text().substr(static_cast<std::size_t>(lastStart) - 64, 64),
              std::string(61, static_cast<char>('a' + (kLines - 1) % 26)) + "|\r\n");
}

} // namespace
