#include "FileBytes.h"
#include "FileDialogAnswer.h"
#include "JournalWindowFixture.h"
#include "MainWindowFixture.h"
#include "ModalAnswer.h"
#include "RotationCiphers.h"
#include "codepages/MultiBytePage.h"
#include "codepages/SystemCodePages.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <tuple>

namespace {

// “Café” costs 5 € – naïve … it’s, as Windows Notepad saves it in a Western Windows.
const std::string kWindows1252 = "\x93"
                                 "Caf\xe9\x94 costs 5 \x80 \x96 na\xefve \x85 it\x92s\r\n";
const std::string kWindows1252Text = "\u201c"
                                     "Caf\u00e9\u201d costs 5 \u20ac \u2013 na\u00efve "
                                     "\u2026 it\u2019s\r\n";
// "Привет, мир" in Windows-1251.
const std::string kWindows1251 = "\xcf\xf0\xe8\xe2\xe5\xf2, \xec\xe8\xf0";
const std::string kRussianText = "\u041f\u0440\u0438\u0432\u0435\u0442, \u043c\u0438\u0440";

class Encodings : public MainWindowFixture {
protected:
    std::string Write(const char* name, const std::string& bytes) {
        const std::string path = dir_.filePath(name).toStdString();
        WriteFileBytes(path, bytes);
        return path;
    }
    void Open(const std::string& path) {
        ConfirmNextFileDialog(path);
        QTest::keyClick(&EditorWidget(), Qt::Key_O, Qt::ControlModifier);
    }
    void SaveAs(const std::string& path) {
        ConfirmNextFileDialog(path);
        QTest::keyClick(&EditorWidget(), Qt::Key_S, Qt::ControlModifier);
    }
    QString Field() {
        return Main().Window().findChild<QStatusBar*>()->findChild<QToolButton*>()->text();
    }
    // The text as shown; Text() gives an East Asian text as the bytes of its code page.
    std::string Shown() { return std::string(View().Text()); }
    QMenu& ReopenMenu() {
        QMenu* file = Main().Window().findChild<QMenuBar*>()->actions().front()->menu();
        QMenu* reopen = file->actions().back()->menu();
        EXPECT_EQ(reopen->title().remove(QLatin1Char('&')), "Reopen with Encoding");
        return *reopen;
    }
    // The item of the encoding, in the menu or in one of its script's submenus.
    QAction& ReopenAs(const QString& encoding) {
        QMenu& reopen = ReopenMenu();
        for (QAction* action : reopen.actions()) {
            const QList<QAction*> items =
                action->menu() != nullptr ? action->menu()->actions() : QList<QAction*>{action};
            for (QAction* item : items) {
                if (item->text() == encoding) {
                    return *item;
                }
            }
        }
        ADD_FAILURE() << "no " << encoding.toStdString();
        return *reopen.actions().front();
    }

    QTemporaryDir dir_;
};

std::string Rot13(std::string bytes) {
    Rot13Text(bytes.data(), bytes.size(), false);
    return bytes;
}

// What Windows Notepad saves as "ANSI" on a Western or a Russian desktop shows its characters, is
// copied as them, and its ROT13 is the ROT13 of its bytes, undone by Ctrl+Z.
TEST_F(Encodings, AFileInTheSystemsCodePageShowsItsCharactersAndRotatesAsItsBytes) {
    struct Case {
        int codePage;
        std::string file;
        std::string text;
    };
    const Case cases[] = {
        {1252, kWindows1252, kWindows1252Text},
        {1251,
         "\xc2\xf1\xe5 \xf1\xf7\xe0\xf1\xf2\xeb\xe8\xe2\xfb\xe5 \xf1\xe5\xec\xfc\xe8 "
         "\xef\xee\xf5\xee\xe6\xe8 \xe4\xf0\xf3\xe3 \xed\xe0 \xe4\xf0\xf3\xe3\xe0.\r\n",
         "\u0412\u0441\u0435 \u0441\u0447\u0430\u0441\u0442\u043b\u0438\u0432\u044b\u0435 "
         "\u0441\u0435\u043c\u044c\u0438 \u043f\u043e\u0445\u043e\u0436\u0438 "
         "\u0434\u0440\u0443\u0433 \u043d\u0430 \u0434\u0440\u0443\u0433\u0430.\r\n"},
    };
    const auto ours = std::find_if(std::begin(cases), std::end(cases), [](const Case& c) {
        return !SystemCodePages().empty() && SystemCodePages().front().Number() == c.codePage;
    });
    if (ours == std::end(cases)) {
        GTEST_SKIP() << "the user's language suggests neither Windows-1252 nor Windows-1251";
    }
    Open(Write("ansi.txt", ours->file));
    EXPECT_EQ(Text(), ours->text);
    EXPECT_EQ(Field().toStdString(), "Windows-" + std::to_string(ours->codePage));
    View().Select({0, View().Length()});
    QTest::keyClick(&EditorWidget(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), ours->text);

    QTest::keyClick(&EditorWidget(), Qt::Key_R, Qt::ControlModifier);
    SaveAs(dir_.filePath("rotated.txt").toStdString());
    EXPECT_EQ(ReadFileBytes(dir_.filePath("rotated.txt").toStdString()), Rot13(ours->file));
    QTest::keyClick(&EditorWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), ours->text);
}

// Typed, pasted or committed by an input method, text with a character the code page lacks is
// refused whole, with a message that names the encoding; what it has goes in as its byte.
TEST_F(Encodings, ACharacterTheCodePageLacksIsRefusedByEveryWayIn) {
    const std::string path = Write("ansi.txt", "caf\xe9 ");
    Main().RichEdit1->Document().LoadFile(path, FileEncoding::InCodePage(1252));
    const QString refused = QStringLiteral("\u20ac \u0416 \u00e9");
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"typed",
         [this] {
             QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                           QStringLiteral("\u0416"));
             QApplication::sendEvent(&EditorWidget(), &key);
         }},
        {"pasted",
         [this, refused] {
             QApplication::clipboard()->setText(refused);
             QTest::keyClick(&EditorWidget(), Qt::Key_V, Qt::ControlModifier);
         }},
        {"committed by an input method",
         [this, refused] {
             QInputMethodEvent commit;
             commit.setCommitString(refused);
             QApplication::sendEvent(&EditorWidget(), &commit);
         }},
    };
    for (const auto& [way, put] : ways) {
        View().MoveCaretTo(View().Length());
        QString message;
        AnswerNextModal<QMessageBox>([&message](QMessageBox& box) {
            message = box.text();
            box.accept();
        });
        put();
        QTest::qWait(50);
        EXPECT_EQ(Text(), "caf\u00e9 ") << way;
        EXPECT_EQ(message.toStdString(),
                  "This text is Windows-1252, which has no \u201c\u0416\u201d "
                  "(U+0416); nothing was inserted.")
            << way;
    }
    QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u20ac"));
    QApplication::sendEvent(&EditorWidget(), &euro);
    SaveAs(path);
    EXPECT_EQ(ReadFileBytes(path), "caf\xe9 \x80");
}

// Reopen with Encoding reads the file again as the encoding chosen; with changes made since, it
// asks first, and No keeps everything. Saving writes the file's own bytes back.
TEST_F(Encodings, ReopenWithEncodingReadsTheFileAgainAndAsksFirstAboutChanges) {
    const std::string path = Write("russian.txt", kWindows1251);
    Main().RichEdit1->Document().LoadFile(path, FileEncoding::InCodePage(1252));
    EXPECT_EQ(Field().toStdString(), "Windows-1252");
    ReopenAs("Windows-1251").trigger();
    EXPECT_EQ(Text(), kRussianText);
    EXPECT_EQ(Field().toStdString(), "Windows-1251");

    QTest::keyClicks(&EditorWidget(), "x");
    const std::string changed = Text();
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        QString question;
        AnswerNextModal<QMessageBox>([&question, answer](QMessageBox& box) {
            question = box.text();
            box.button(answer)->click();
        });
        ReopenAs("KOI8-R").trigger();
        EXPECT_TRUE(question.contains("changes that are not saved")) << question.toStdString();
        EXPECT_EQ(Text() == changed, answer == QMessageBox::No);
    }
    EXPECT_EQ(Field().toStdString(), "KOI8-R");
    SaveAs(path);
    EXPECT_EQ(ReadFileBytes(path), kWindows1251);
}

// A UTF-8 file with characters above ASCII, reopened in a one-byte code page, shows each of its
// bytes as that code page's character and is saved as its bytes again.
TEST_F(Encodings, AUtf8FileReopenedInACodePageShowsItsBytesAsThatCodePagesCharacters) {
    const std::string cafe = "caf\xC3\xA9\r\n";
    const std::string path = Write("cafe.txt", cafe);
    Open(path);
    EXPECT_EQ(Field().toStdString(), "UTF-8");
    const std::pair<const char*, std::string> cases[] = {
        {"Windows-1252", "caf\u00C3\u00A9\r\n"},
        {"KOI8-R", "caf\u0446\u2558\r\n"},
    };
    for (const auto& [encoding, text] : cases) {
        QString refusal;
        const QPointer<QTimer> poll = AnswerNextModal<QMessageBox>([&refusal](QMessageBox& box) {
            refusal = box.text();
            box.accept();
        });
        ReopenAs(encoding).trigger();
        delete poll;
        EXPECT_EQ(refusal.toStdString(), "") << encoding;
        EXPECT_EQ(Text(), text) << encoding;
        EXPECT_EQ(Field().toStdString(), encoding);
    }
    SaveAs(path);
    EXPECT_EQ(ReadFileBytes(path), cafe);
}

// A file that cannot be read in the encoding chosen, for its length, is refused in words of the
// choice, and the text stays as it was.
TEST_F(Encodings, AFileOfALengthTheChosenEncodingCannotHaveIsRefusedInWordsOfTheChoice) {
    const std::string path = Write("nine.txt", "caf\xC3\xA9\r\nxy");
    Open(path);
    const std::string shown = Text();
    const std::pair<const char*, std::string> cases[] = {
        {"UTF-16 LE", "its length, an odd number of bytes, cannot be UTF-16 text, whose "
                      "characters take two bytes or four"},
        {"UTF-32 BE", "its length, not a multiple of four bytes, cannot be UTF-32 text, whose "
                      "characters take four bytes each"},
    };
    for (const auto& [encoding, reason] : cases) {
        QString message;
        AnswerNextModal<QMessageBox>([&message](QMessageBox& box) {
            message = box.text();
            box.accept();
        });
        ReopenAs(encoding).trigger();
        EXPECT_EQ(message.toStdString(), "Cannot read file " + path + ": " + reason + ".");
        EXPECT_EQ(Text(), shown) << encoding;
        EXPECT_EQ(Field().toStdString(), "UTF-8") << encoding;
    }
}

// UTF-16 and UTF-32 files without a mark, which Windows and other systems' tools write too, are
// found by their zero bytes, shown as their characters, named in the status bar and saved byte
// for byte, the bytes 0D 0A inside a unit (U+0D0A) included; they can be chosen again.
TEST_F(Encodings, Utf16AndUtf32FilesWithoutAMarkAreShownAndSavedByteForByte) {
    // "ഊ" is U+0D0A, "Ċ" U+010A.
    const std::string text = "Gr\u00fc\u00dfe \u0d0a \u010a \U0001F600\r\nline two\r\n";
    const QString utf16 = QString::fromStdString(text);
    const std::u32string utf32 = utf16.toStdU32String();
    const auto bytesOf = [](const auto& units, bool big) {
        std::string bytes;
        for (const auto unit : units) {
            const auto value = static_cast<std::uint32_t>(unit);
            const int size = sizeof unit;
            for (int i = 0; i < size; ++i) {
                bytes += static_cast<char>(value >> (big ? 8 * (size - 1 - i) : 8 * i));
            }
        }
        return bytes;
    };
    const std::pair<const char*, std::string> cases[] = {
        {"UTF-16 LE", bytesOf(utf16.toStdU16String(), false)},
        {"UTF-16 BE", bytesOf(utf16.toStdU16String(), true)},
        {"UTF-32 LE", bytesOf(utf32, false)},
        {"UTF-32 BE", bytesOf(utf32, true)},
    };
    for (const auto& [encoding, file] : cases) {
        const std::string path = Write("units.txt", file);
        Open(path);
        EXPECT_EQ(Text(), text) << encoding;
        EXPECT_EQ(Field().toStdString(), encoding);
        const std::string saved =
            dir_.filePath(QString("saved %1.txt").arg(encoding)).toStdString();
        SaveAs(saved);
        EXPECT_EQ(ReadFileBytes(saved), file) << encoding;
        ReopenAs("Windows-1252").trigger();
        ReopenAs(encoding).trigger();
        EXPECT_EQ(Text(), text) << encoding;
    }
}

// The code pages are offered by script, a submenu each, so the menu stays short; one chosen there
// reads the file as it: a Greek file in ISO-8859-7, shown as Windows-1253 would (`¶` for `Ά`),
// is mended and rotates and saves as its bytes.
TEST_F(Encodings, ReopenWithEncodingOffersEachScriptsCodePagesInASubmenu) {
    const std::string greek = "\xb6\xed\xe8\xf1\xf9\xf0\xef\xf2 \xe1\xe2\xe3\r\n";
    const std::string path = Write("greek.txt", greek);
    Main().RichEdit1->Document().LoadFile(path, FileEncoding::InCodePage(1253));
    EXPECT_EQ(Text(), "¶νθρωπος αβγ\r\n");

    int items = 0;
    QMenu* greekMenu = nullptr;
    for (QAction* action : ReopenMenu().actions()) {
        items += action->isSeparator() ? 0 : 1;
        if (action->menu() != nullptr && action->text() == "Greek") {
            greekMenu = action->menu();
        }
    }
    EXPECT_LE(items, 20) << "a menu to read, not to scroll";
    ASSERT_NE(greekMenu, nullptr);
    QStringList greekPages;
    for (const QAction* action : greekMenu->actions()) {
        greekPages << action->text();
    }
    EXPECT_EQ(greekPages, (QStringList{"Windows-1253", "ISO-8859-7"}));

    greekMenu->actions().back()->trigger();
    EXPECT_EQ(Text(), "Άνθρωπος αβγ\r\n");
    EXPECT_EQ(Field().toStdString(), "ISO-8859-7");
    QTest::keyClick(&EditorWidget(), Qt::Key_R, Qt::ControlModifier);
    SaveAs(dir_.filePath("rotated.txt").toStdString());
    EXPECT_EQ(ReadFileBytes(dir_.filePath("rotated.txt").toStdString()), Rot13(greek));
}

// East Asian texts as their own systems write them, each with the name its encoding is shown by.
struct EastAsianFile {
    const char* name;
    std::string bytes;
    std::string text;
};
const EastAsianFile kEastAsianFiles[] = {
    {"Shift_JIS",
     "\x93\xfa\x96\x7b\x8c\xea\x82\xcc\x95\xb6\x8f\xcd\x82\xc5\x82\xb7\x81\x42\x93\x8c\x8b\x9e"
     "\x82\xcd\x93\xfa\x96\x7b\x82\xcc\x8e\xf1\x93\x73\x82\xc5\x81\x41\x91\xe5\x82\xab\x82\xc8"
     "\x93\x73\x8e\x73\x82\xc5\x82\xb7\x81\x42\x0d\x0a",
     "日本語の文章です。東京は日本の首都で、大きな都市です。\r\n"},
    {"EUC-JP",
     "\xc6\xfc\xcb\xdc\xb8\xec\xa4\xce\xca\xb8\xbe\xcf\xa4\xc7\xa4\xb9\xa1\xa3\xc5\xec\xb5\xfe"
     "\xa4\xcf\xc6\xfc\xcb\xdc\xa4\xce\xbc\xf3\xc5\xd4\xa4\xc7\xa1\xa2\xc2\xe7\xa4\xad\xa4\xca"
     "\xc5\xd4\xbb\xd4\xa4\xc7\xa4\xb9\xa1\xa3\x0d\x0a",
     "日本語の文章です。東京は日本の首都で、大きな都市です。\r\n"},
    {"GB18030",
     "\xd6\xd0\xce\xc4\xce\xc4\xb1\xbe\xa1\xa3\xb1\xb1\xbe\xa9\xca\xc7\xd6\xd0\xb9\xfa\xb5\xc4"
     "\xca\xd7\xb6\xbc\xa3\xac\xd2\xb2\xca\xc7\xd2\xbb\xd7\xf9\xc0\xfa\xca\xb7\xd3\xc6\xbe\xc3"
     "\xb5\xc4\xb3\xc7\xca\xd0\xa1\xa3\x0d\x0a",
     "中文文本。北京是中国的首都，也是一座历史悠久的城市。\r\n"},
    {"Big5",
     "\xa4\xa4\xa4\xe5\xa4\xe5\xa5\xbb\xa1\x43\xa5\x78\xa5\x5f\xac\x4f\xbb\x4f\xc6\x57\xb3\xcc"
     "\xa4\x6a\xaa\xba\xab\xb0\xa5\xab\xa1\x41\xbe\xfa\xa5\x76\xb1\x79\xa4\x5b\xa1\x43\x0d\x0a",
     "中文文本。台北是臺灣最大的城市，歷史悠久。\r\n"},
    {"EUC-KR",
     "\xc7\xd1\xb1\xb9\xbe\xee\x20\xb9\xae\xc0\xe5\xc0\xd4\xb4\xcf\xb4\xd9\x2e\x20\xbc\xad\xbf"
     "\xef\xc0\xba\x20\xb4\xeb\xc7\xd1\xb9\xce\xb1\xb9\xc0\xc7\x20\xbc\xf6\xb5\xb5\xc0\xcc\xb8"
     "\xe7\x20\xc5\xab\x20\xb5\xb5\xbd\xc3\xc0\xd4\xb4\xcf\xb4\xd9\x2e\x0d\x0a",
     "한국어 문장입니다. 서울은 대한민국의 수도이며 큰 도시입니다.\r\n"},
    {"ISO-2022-JP",
     "\x1b\x24\x42\x46\x7c\x4b\x5c\x38\x6c\x24\x4e\x4a\x38\x3e\x4f\x24\x47\x24\x39\x21\x23\x45"
     "\x6c\x35\x7e\x24\x4f\x46\x7c\x4b\x5c\x24\x4e\x3c\x73\x45\x54\x24\x47\x24\x39\x21\x23\x1b"
     "\x28\x42\x0d\x0a",
     "日本語の文章です。東京は日本の首都です。\r\n"},
    {"ISO-2022-KR",
     "\x1b\x24\x29\x43\x0e\x47\x51\x31\x39\x3e\x6e\x0f\x20\x0e\x39\x2e\x40\x65\x40\x54\x34\x4f"
     "\x34\x59\x0f\x2e\x20\x0e\x3c\x2d\x3f\x6f\x40\x3a\x0f\x20\x0e\x45\x2b\x0f\x20\x0e\x35\x35"
     "\x3d\x43\x40\x54\x34\x4f\x34\x59\x0f\x2e\x0d\x0a",
     "한국어 문장입니다. 서울은 큰 도시입니다.\r\n"},
};

std::string Rot47(std::string bytes) {
    Rot47Text(bytes.data(), bytes.size());
    return bytes;
}

// Found by their bytes, shown and copied as their characters, named in the status bar, and saved
// unchanged byte for byte; the ciphers act on their bytes, trail bytes included, and the same
// key gives every byte back.
TEST_F(Encodings, AnEastAsianFileIsShownAsItsCharactersAndRotatesAsItsBytes) {
    for (const EastAsianFile& file : kEastAsianFiles) {
        const auto path = [this, &file](const char* what) {
            return dir_.filePath(QString::fromLatin1(file.name) + what).toStdString();
        };
        Open(Write("east.txt", file.bytes));
        EXPECT_EQ(Shown(), file.text) << file.name;
        EXPECT_EQ(Field().toStdString(), file.name);
        View().Select({0, View().Length()});
        QTest::keyClick(&EditorWidget(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), file.text) << file.name;
        SaveAs(path("-same.txt"));
        EXPECT_EQ(ReadFileBytes(path("-same.txt")), file.bytes) << file.name;

        QTest::keyClick(&EditorWidget(), Qt::Key_E, Qt::ControlModifier);
        SaveAs(path("-rotated.txt"));
        EXPECT_EQ(ReadFileBytes(path("-rotated.txt")), Rot47(file.bytes)) << file.name;
        QTest::keyClick(&EditorWidget(), Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(Shown(), file.text) << file.name;
        QTest::keyClick(&EditorWidget(), Qt::Key_Z, Qt::ControlModifier);
        SaveAs(path("-undone.txt"));
        EXPECT_EQ(ReadFileBytes(path("-undone.txt")), Rot47(file.bytes)) << file.name;
    }
}

// 許功蓋 have 5C, a backslash, as their trail bytes: ROT47 makes them 2D, no pair of Big5, so each
// lead byte shows as its value; ROT13 changes a Shift_JIS trail byte in the letters' range. Rotated
// as a selection, only the selected characters' bytes change, and they stay selected.
TEST_F(Encodings, ATrailByteIsRotatedLikeAnyOtherAndComesBack) {
    const std::string big5 = "\xb3\x5c\xa5\x5c\xbb\x5c \xa4\xa4\xa4\xe5\xa4\xe5\xa5\xbb\xa1\x43"
                             "\xa5\x78\xa5\x5f\xac\x4f\xbb\x4f\xc6\x57\xb3\xcc\xa4\x6a\xaa\xba"
                             "\xab\xb0\xa5\xab\xa1\x41\xbe\xfa\xa5\x76\xb1\x79\xa4\x5b\xa1\x43";
    const std::string path = Write("big5.txt", big5);
    Main().RichEdit1->Document().LoadFile(path, FileEncoding::InMultiByteCodePage(950));
    ASSERT_EQ(Shown().substr(0, 9), "許功蓋");
    View().Select({0, 9});
    QTest::keyClick(&EditorWidget(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Shown().substr(0, 12), "\uf7b3-\uf7a5-\uf7bb-");
    EXPECT_EQ(View().Selection(), (TextRange{0, 12}));
    SaveAs(dir_.filePath("rotated.txt").toStdString());
    EXPECT_EQ(ReadFileBytes(dir_.filePath("rotated.txt").toStdString()),
              Rot47(big5.substr(0, 6)) + big5.substr(6));
    QTest::keyClick(&EditorWidget(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    SaveAs(path);
    EXPECT_EQ(ReadFileBytes(path), big5);

    const std::string shiftJis = "\x83\x41\x83\x43\x83\x45 ABC";
    Main().RichEdit1->Document().LoadFile(Write("kana.txt", shiftJis),
                                          FileEncoding::InMultiByteCodePage(932));
    EXPECT_EQ(Shown(), "アイウ ABC");
    QTest::keyClick(&EditorWidget(), Qt::Key_R, Qt::ControlModifier);
    SaveAs(dir_.filePath("kana13.txt").toStdString());
    EXPECT_EQ(ReadFileBytes(dir_.filePath("kana13.txt").toStdString()), Rot13(shiftJis));
    EXPECT_EQ(Shown(), "クケコ NOP");
}

// A text of many megabytes, whose characters change their length under ROT47 (許 B3 5C becomes
// the lead byte's value and "-"), rotates as its bytes, the selection and the view where they
// were; undo and redo give each text back whole, and the save writes the rotated bytes.
TEST_F(Encodings, ALongEastAsianTextRotatesAsItsBytesAndUndoAndRedoGiveEachTextBack) {
    const std::string line = "\xb3\x5c\xa5\x5c\xbb\x5c \xa4\xa4\xa4\xe5\xa5\x78\xa5\x5f abc\r\n";
    std::string big5;
    while (big5.size() < (std::size_t{3} << 20)) {
        big5 += line;
    }
    const std::string path = Write("big5.txt", big5);
    Main().RichEdit1->Document().LoadFile(path, FileEncoding::InMultiByteCodePage(950));
    const std::string original = Shown();
    const auto decoded = [](const std::string& bytes) {
        std::string text;
        MultiBytePageDecoder decoder(*MultiBytePage::Numbered(950));
        decoder.Append(bytes, text);
        decoder.End(text);
        return text;
    };
    ASSERT_EQ(original, decoded(big5));
    const std::string rotated = decoded(Rot47(big5));
    ASSERT_GT(rotated.size(), original.size());
    const TextRange selection{original.size() / 2, original.size() / 2 + 10};
    View().Select(selection);
    View().ScrollToLine(View().LineCount() / 2);
    const std::size_t firstLine = View().FirstVisibleLine();

    QTest::keyClick(&EditorWidget(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(Shown() == rotated);
    EXPECT_EQ(View().Selection(), selection);
    EXPECT_EQ(View().FirstVisibleLine(), firstLine);
    QTest::keyClick(&EditorWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Shown() == original);
    QTest::keyClick(&EditorWidget(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(Shown() == rotated);
    SaveAs(path);
    EXPECT_TRUE(ReadFileBytes(path) == Rot47(big5));

    // The whole text selected, backwards, rotates alike and stays selected so.
    View().Select({View().Length(), 0});
    QTest::keyClick(&EditorWidget(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(Shown() == original);
    EXPECT_EQ(View().Selection(), (TextRange{original.size(), 0}));
    QTest::keyClick(&EditorWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Shown() == rotated);
}

// A byte that stands for itself may come to meet one it pairs with: 81 and a space are two
// characters, but with the space gone, 81 41 reads as 、. Such a text is not what its bytes read
// as, and undo still gives it back as it was.
TEST_F(Encodings, UndoGivesBackATextThatItsBytesWouldNotReadAs) {
    Main().RichEdit1->Document().LoadFile(Write("lone.txt", "\x81 A"),
                                          FileEncoding::InMultiByteCodePage(932));
    ASSERT_EQ(Shown(), "\uf781 A");
    View().Select({3, 4});
    QTest::keyClick(&EditorWidget(), Qt::Key_Delete);
    ASSERT_EQ(Shown(), "\uf781A");
    QTest::keyClick(&EditorWidget(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_NE(Shown(), "\uf781A");
    QTest::keyClick(&EditorWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Shown(), "\uf781A");
}

// A character the page lacks is refused with the page's name; one it has goes in as its bytes.
TEST_F(Encodings, AnEastAsianTextTakesOnlyItsPagesCharacters) {
    const std::string path = Write("kana.txt", "\x83\x41");
    Main().RichEdit1->Document().LoadFile(path, FileEncoding::InMultiByteCodePage(932));
    View().MoveCaretTo(View().Length());
    QString message;
    AnswerNextModal<QMessageBox>([&message](QMessageBox& box) {
        message = box.text();
        box.accept();
    });
    QKeyEvent thai(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u0e01"));
    QApplication::sendEvent(&EditorWidget(), &thai);
    QTest::qWait(50);
    EXPECT_EQ(message.toStdString(),
              "This text is Shift_JIS, which has no \u201c\u0e01\u201d (U+0E01); nothing was "
              "inserted.");
    QKeyEvent kanji(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u65e5"));
    QApplication::sendEvent(&EditorWidget(), &kanji);
    SaveAs(path);
    EXPECT_EQ(ReadFileBytes(path), "\x83\x41\x93\xfa");
}

// A UTF-8 file with one stray byte stays UTF-8: the status bar says how many bytes are not, and
// every byte is kept by the ciphers and the save.
TEST_F(Encodings, AUtf8FileWithAStrayByteStaysUtf8AndKeepsIt) {
    const std::string file = "Gr\xc3\xbc\xc3\x9f"
                             "e \xe2\x80\x9cquoted\xe2\x80\x9d caf\xe9 \xe2\x82\xac"
                             "5";
    Open(Write("stray.txt", file));
    EXPECT_EQ(Text(), file);
    EXPECT_EQ(Field().toStdString(), "UTF-8, 1 byte not UTF-8");
    EXPECT_EQ(Main().Window().findChild<QStatusBar*>()->currentMessage().toStdString(),
              "1 byte of this file is not UTF-8; it is kept as it is.");
    QTest::keyClick(&EditorWidget(), Qt::Key_R, Qt::ControlModifier);
    SaveAs(dir_.filePath("out.txt").toStdString());
    EXPECT_EQ(ReadFileBytes(dir_.filePath("out.txt").toStdString()), Rot13(file));
}

// The journal keeps the encoding the file was read in, and a restore reads it so again: also one
// Windows has no number for (ISO-8859-16), by the number this program gives it.
TEST_F(JournalWindow, ATextReadInACodePageIsRestoredInIt) {
    const std::tuple<const char*, int, std::string, std::string> cases[] = {
        {"russian.txt", 1251, kWindows1251, kRussianText},
        {"romanian.txt", 28606, "\xaaoseaua \xde\xe3rii", "Șoseaua Țării"},
    };
    for (const auto& [name, codePage, file, text] : cases) {
        if (journal_ == nullptr) {
            journal_ = std::make_unique<UnsavedTextJournal>(Main(), Folder());
        }
        const std::string path = PathOf(name);
        WriteFileBytes(path, file);
        Main().RichEdit1->Document().LoadFile(path, FileEncoding::InCodePage(codePage));
        View().MoveCaretTo(View().Length());
        Type("!");
        Crash();
        StartAgain(QMessageBox::Yes);
        EXPECT_EQ(Text(), text + "!") << name;
        EXPECT_EQ(Main().RichEdit1->Document().Encoding(), FileEncoding::InCodePage(codePage));
    }
}

// So does one in an East Asian code page, typed into and rotated as its bytes.
TEST_F(JournalWindow, ATextReadInAnEastAsianCodePageIsRestoredInIt) {
    const std::string path = PathOf("east.txt");
    WriteFileBytes(path, kEastAsianFiles[0].bytes);
    Main().RichEdit1->Document().LoadFile(path, std::nullopt);
    View().MoveCaretTo(View().Length());
    QKeyEvent kanji(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\u65e5"));
    QApplication::sendEvent(&EditorWidget(), &kanji);
    QTest::keyClick(&EditorWidget(), Qt::Key_E, Qt::ControlModifier);
    const std::string rotated(View().Text());
    ASSERT_NE(rotated, kEastAsianFiles[0].text + "\u65e5");
    Crash();
    StartAgain(QMessageBox::Yes);
    EXPECT_EQ(std::string(View().Text()), rotated);
    EXPECT_EQ(Main().RichEdit1->Document().Encoding(), FileEncoding::InMultiByteCodePage(932));
    QTest::keyClick(&EditorWidget(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(std::string(View().Text()), kEastAsianFiles[0].text + "\u65e5");
}

// So does a file in UTF-32 without a mark, found by its zero bytes.
TEST_F(JournalWindow, ATextReadInUtf32IsRestoredInIt) {
    const std::string path = PathOf("wide.txt");
    std::string file;
    for (const char c : std::string("wide\r\n")) {
        file += std::string{'\0', '\0', '\0', c};
    }
    WriteFileBytes(path, file);
    Main().RichEdit1->Document().LoadFile(path, std::nullopt);
    EXPECT_EQ(Main().RichEdit1->Document().Encoding().form, FileEncoding::Form::Utf32BigEndian);
    View().MoveCaretTo(View().Length());
    Type("!");
    Crash();
    StartAgain(QMessageBox::Yes);
    EXPECT_EQ(Text(), "wide\r\n!");
    EXPECT_EQ(Main().RichEdit1->Document().Encoding(),
              (FileEncoding{FileEncoding::Form::Utf32BigEndian, 0, false}));
}

} // namespace
