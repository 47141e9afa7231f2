#include "FileBytes.h"
#include "FileDialogAnswer.h"
#include "LargeAllocationFailure.h"
#include "MainWindowFixture.h"
#include "ModalAnswer.h"

#include <QClipboard>
#include <QMessageBox>
#include <QTemporaryDir>
#include <functional>

namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;

// Lines of 62 letters, the drawing of which never needs a large block.
std::string Lines(std::size_t size, char letter) {
    std::string text;
    while (text.size() < size) {
        text += std::string(62, letter) + "\r\n";
    }
    return text;
}

class MemoryFailure : public MainWindowFixture {
protected:
    // Runs a command while blocks of 4 MiB and more cannot be had after the first `spared`,
    // answering its error box if one comes.
    QString MessageOf(int spared, const std::function<void()>& command) {
        QString message;
        const QPointer<QTimer> poll = AnswerNextModal<QMessageBox>([&](QMessageBox& box) {
            message = box.text();
            box.accept();
        });
        {
            LargeAllocationFailure failure(4 * kMiB, spared);
            command();
        }
        delete poll.get();
        return message;
    }

    QTemporaryDir dir_;
};

// Every text here is larger than the blocks that fail, so a cipher's working copy of it, or a
// new document for it, fails the way it does when memory runs out.
TEST_F(MemoryFailure, ACommandThatRunsOutOfMemoryKeepsTheTextAndTheProgramGoesOn) {
    const std::string text = Lines(8 * kMiB, 'a');
    const std::string file = dir_.filePath("big.txt").toStdString();
    WriteFileBytes(file, Lines(8 * kMiB, 'b'));
    struct Case {
        const char* name;
        std::function<void()> command;
    };
    const Case cases[] = {
        {"Rot13",
         [&] {
             MenuItem("ActionRot131").trigger();
         }},
        {"Rot47",
         [&] {
             MenuItem("ActionRot471").trigger();
         }},
        {"Open",
         [&] {
             ConfirmNextFileDialog(file);
             MenuItem("ActionOpen1").trigger();
         }},
        {"Paste",
         [&] {
             MenuItem("ActionPaste1").trigger();
         }},
    };
    QApplication::clipboard()->setText(QString::fromStdString(Lines(6 * kMiB, 'c')));
    for (const Case& c : cases) {
        SetText(text);
        EXPECT_EQ(MessageOf(0, c.command), "Out of memory.") << c.name;
        EXPECT_TRUE(Main().RichEdit1->Document().Text() == text) << c.name << ": the text changed";
        EXPECT_TRUE(Main().CurrentFileName.empty()) << c.name;
    }
    SetText("abc");
    MenuItem("ActionRot131").trigger();
    EXPECT_EQ(Text(), "nop") << "the program goes on";
}

// The text is rotated where it is: besides the working copy, no block of its size is needed.
TEST_F(MemoryFailure, ACipherNeedsNoCopyBeyondItsWorkingCopy) {
    const std::string text = Lines(8 * kMiB, 'a');
    SetText(text);
    EXPECT_EQ(MessageOf(1, [&] { MenuItem("ActionRot131").trigger(); }), "");
    EXPECT_TRUE(Main().RichEdit1->Document().Text() == Lines(8 * kMiB, 'n'));
}

// In an East Asian code page the text's bytes there are the working copy; the rotated text takes
// the old one's place piece by piece, and the undo step costs no copy of either.
TEST_F(MemoryFailure, AnEastAsianCipherNeedsNoCopyBeyondItsWorkingCopy) {
    // あいう and "abc": the kana's trail bytes are past 0x7F, so ROT13 keeps every length.
    std::string shiftJis;
    while (shiftJis.size() < 8 * kMiB) {
        shiftJis += "\x82\xa0\x82\xa2\x82\xa4 abc\r\n";
    }
    const std::string file = dir_.filePath("kana.txt").toStdString();
    WriteFileBytes(file, shiftJis);
    Main().RichEdit1->Document().LoadFile(file, FileEncoding::InMultiByteCodePage(932));
    const std::string text(Main().RichEdit1->Document().Text());
    EXPECT_EQ(MessageOf(1, [&] { MenuItem("ActionRot131").trigger(); }), "");
    EXPECT_TRUE(Main().RichEdit1->Document().Text().starts_with("あいう nop\r\n"));
    EXPECT_EQ(
        MessageOf(0, [&] { QTest::keyClick(&EditorWidget(), Qt::Key_Z, Qt::ControlModifier); }),
        "");
    EXPECT_TRUE(Main().RichEdit1->Document().Text() == text);
    EXPECT_EQ(MessageOf(0,
                        [&] {
                            Main().RichEdit1->View().Select({0, text.size()});
                            MenuItem("ActionRot13Selection1").trigger();
                        }),
              "");
    EXPECT_TRUE(Main().RichEdit1->Document().Text().starts_with("あいう nop\r\n"));
}

// A rotated text longer than the old one needs room to grow; without it, the text stays.
TEST_F(MemoryFailure, AnEastAsianTextThatCannotGrowStaysAsItWas) {
    // 許 B3 5C under ROT47 is the lead byte's value and "-": a byte of UTF-8 more.
    std::string big5;
    while (big5.size() < 8 * kMiB) {
        big5 += "\xb3\x5c\xb3\x5c\xb3\x5c\r\n";
    }
    const std::string file = dir_.filePath("big5.txt").toStdString();
    WriteFileBytes(file, big5);
    Main().RichEdit1->Document().LoadFile(file, FileEncoding::InMultiByteCodePage(950));
    const std::string text(Main().RichEdit1->Document().Text());
    EXPECT_EQ(MessageOf(1, [&] { MenuItem("ActionRot471").trigger(); }), "Out of memory.");
    EXPECT_TRUE(Main().RichEdit1->Document().Text() == text);
}

} // namespace
