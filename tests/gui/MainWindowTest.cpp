/*
 * Drives the editor's main window with simulated keys, clicks, menu actions, drops and dialogs,
 * and compares the resulting bytes, files and messages with exact expectations. The first group of
 * tests works on the window and its text; the Drops group adds a temporary directory and helpers
 * for dropping and saving files. A dialog or message holds up the command that opened it, so a
 * test sets up the answer first and triggers the command afterwards; SaveAnswering wraps that
 * order for saves. Byte strings choose the mode: a lone \xe9 is not valid UTF-8, so such a text is
 * handled as one character per byte.
 */
#include "FileBytes.h"
#include "FileDialogAnswer.h"
#include "MainWindowFixture.h"
#include "ModalAnswer.h"
#include "SmallFileSystem.h"
#include "Utf16Bytes.h"

#include <QAccessible>
#include <QClipboard>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// TEST_F takes the suite name from the fixture class, so this empty class exists to give the tests
// below their own suite name; Drops derives from the same base for the same reason and adds
// helpers.
class MainWindow : public MainWindowFixture {};

TEST_F(MainWindow, StartsAsDescribed) {
    EXPECT_EQ(Main().Window().centralWidget()->size(), QSize(700, 500));
    EXPECT_EQ(Main().Window().windowTitle(), "Quirlpad");
    // The starting text is not empty: it is a line break, a space and a second line break, so
    // tests that need a known text set it first.
    EXPECT_EQ(Text(), "\r\n \r\n");
    EXPECT_FALSE(Main().ToolButton_WordWrap->Down());
    EXPECT_FALSE(Main().ToolButton_ConvertNumbers->Down());
    EXPECT_FALSE(Main().RichEdit1->WordWrap());
    EXPECT_TRUE(Main().CurrentFileName.empty());
    EXPECT_FALSE(About().Window().isVisible());
}

TEST_F(MainWindow, MenuItemsCarryTheirShortcutsAndCaptions) {
    struct Case {
        const char* item;
        const char* caption;
        QKeySequence shortcut;
    };
    // Captions are listed without their access-key marker, which the loop strips. Ctrl+P is the
    // shortcut shown for Paste; Ctrl+V and Shift+Insert paste as well, as
    // EveryWayToPasteInsertsTheSameBytes checks. The last three rows are items that must have no
    // shortcut.
    const Case cases[] = {
        {"ActionOpen1", "Open", QKeySequence("Ctrl+O")},
        {"ActionSave1", "Save", QKeySequence("Ctrl+S")},
        {"ActionRot131", "Rot13", QKeySequence("Ctrl+R")},
        {"ActionRot471", "Rot47", QKeySequence("Ctrl+E")},
        {"ActionClose1", "Close", QKeySequence("Ctrl+Q")},
        {"ActionCopy1", "Copy", QKeySequence("Ctrl+C")},
        {"ActionCut1", "Cut", QKeySequence("Ctrl+X")},
        {"ActionPaste1", "Paste", QKeySequence("Ctrl+P")},
        {"About1", "About", QKeySequence()},
        {"File1", "File", QKeySequence()},
        {"Edit1", "Edit", QKeySequence()},
    };
    for (const Case& c : cases) {
        QAction& item = MenuItem(c.item);
        // text() returns a copy, so removing the ampersand here leaves the action as it is, and
        // the check for the ampersand below still sees it.
        EXPECT_EQ(item.text().remove('&'), c.caption) << c.item;
        EXPECT_EQ(item.shortcut(), c.shortcut) << c.item;
        EXPECT_TRUE(item.text().contains('&')) << c.item << " has no access letter";
    }
}

// The second cipher works on the result of the first: Rot13 turns "Hello~" into "Uryyb~" and
// leaves the tilde, then Rot47 shifts every printable character, the tilde included, giving
// "&CJJ3O".
TEST_F(MainWindow, ShortcutsRunTheirCommands) {
    SetText("Hello~");
    QTest::keyClick(&EditorWidget(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Text(), "Uryyb~");
    QTest::keyClick(&EditorWidget(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(Text(), "&CJJ3O");

    QApplication::clipboard()->setText("pasted");
    SetText("");
    QTest::keyClick(&EditorWidget(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(Text(), "pasted");
}

TEST_F(MainWindow, ToolbarHintsAreExactlyTheTable) {
    // The Open button is expected to have no hint at all, so its row is empty and the loop has to
    // treat it apart when it checks the accessible name.
    const std::pair<const char*, const char*> hints[] = {
        {"ToolButton_Open", ""},
        {"ToolButton_Save", "Save"},
        {"ToolButton_Rot13", "Rot13"},
        {"ToolButton_Rot47", "Rot47"},
        {"ToolButton_Copy", "Copy"},
        {"ToolButton_Cut", "Cut"},
        {"ToolButton_Paste", "Paste"},
        {"ToolButton_WordWrap", "WordWrap"},
        {"ToolButton_ConvertNumbers", "Convert Numbers"},
        {"ToolButton_Close", "Close"},
    };
    for (const auto& [button, hint] : hints) {
        EXPECT_EQ(ToolButton(button).Button()->toolTip(), hint) << button;
        // A button without a hint must still have a name for a screen reader; the empty row stands
        // for Open, and for the other rows the name equals the hint.
        EXPECT_EQ(ToolButton(button).Button()->accessibleName(), *hint ? hint : "Open") << button;
        EXPECT_EQ(ToolButton(button).Button()->width(), 25) << button;
        EXPECT_FALSE(ToolButton(button).Button()->icon().isNull()) << button;
    }
    EXPECT_EQ(Main().FindComponent<TStatusBar>("StatusBar1").Widget()->toolTip(), "Status Bar");
}

// What a screen reader would read for every entry of the menu bar and its menus.
TEST_F(MainWindow, EveryMenuItemHasAnAccessibleName) {
    QStringList names;
    // The walk calls itself, which a plain lambda cannot do by name, hence std::function captured
    // by reference. It goes into every child, whatever its role, so that items below other nodes
    // are found too.
    const std::function<void(QAccessibleInterface*)> collect = [&](QAccessibleInterface* node) {
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            if (child->role() == QAccessible::MenuItem) {
                names << child->text(QAccessible::Name);
            }
            collect(child);
        }
    };
    collect(QAccessible::queryAccessibleInterface(Main().Window().menuBar()));
    // Each menu is walked from its own root as well, so its entries are covered even if the menu
    // bar's tree does not lead to them. A name may then be collected twice, which does not matter
    // to contains().
    for (QMenu* menu : Main().Window().menuBar()->findChildren<QMenu*>()) {
        collect(QAccessible::queryAccessibleInterface(menu));
    }
    for (const char* expected : {"File", "Edit", "About", "Open", "Save", "Rot13", "Rot47", "Close",
                                 "Copy", "Cut", "Paste"}) {
        EXPECT_TRUE(names.contains(expected))
            << expected << " in " << names.join(',').toStdString();
    }
}

// What a screen reader reads of the text, compared with the whole text decoded at once, in
// both display modes and at the start, middle and end.
TEST_F(MainWindow, TheEditorReadsTheSameToAssistiveTechnology) {
    struct Case {
        const char* name;
        std::string line;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        // Each row brings the decoder that gives the expected text for its encoding.
        QString (*decode)(QByteArrayView);
    };
    const Case cases[] = {
        {"UTF-8", "gr\xc3\xbc\xc3\x9f \xe2\x82\xac und \xf0\x9f\x98\x80 ok\r\n",
         [](QByteArrayView bytes) {
             return QString::fromUtf8(bytes);
         }},
        {"one byte", "gr\xfc\xdf \x80 und \xe9 ok\r\n",
         [](QByteArrayView bytes) {
             // Latin-1 maps each byte to the code point of the same number, so \x80 is expected as
             // U+0080 and not as a euro sign.
             return QString::fromLatin1(bytes);
         }},
    };
    for (const Case& c : cases) {
        std::string bytes;
        // Numbered lines make each line different, so an answer taken from the wrong line cannot
        // match by chance.
        for (int i = 0; i < 2000; ++i) {
            bytes += std::to_string(i) + ": " + c.line;
        }
        SetText(bytes);
        const QString whole = c.decode(QByteArrayView(bytes));
        QAccessibleInterface* editor = QAccessible::queryAccessibleInterface(&EditorWidget());
        QAccessibleTextInterface* text = editor->textInterface();
        ASSERT_NE(text, nullptr) << c.name;
        EXPECT_EQ(editor->role(), QAccessible::EditableText);
        // Sizes and offsets count UTF-16 units, as QString does: the emoji is four bytes in the
        // text but two units here.
        EXPECT_EQ(text->characterCount(), whole.size()) << c.name;
        // The offsets cover the very start, a place within the first line, the middle, and the
        // space before the last "ok", as the text ends in the five units " ok\r\n".
        for (const int offset : {0, 7, int(whole.size() / 2), int(whole.size()) - 5}) {
            EXPECT_EQ(text->text(offset, offset + 4), whole.mid(offset, 4)) << c.name << offset;
            int start = 0;
            int end = 0;
            const QString line =
                text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
            // The line starts just after the previous line feed. For offset 7 none is found, and
            // -1 + 1 gives 0. Offset 0 needs its own branch, because lastIndexOf takes a start of
            // -1 as the last character and would find the final line break.
            const qsizetype lineStart =
                offset == 0 ? 0 : whole.lastIndexOf(QLatin1Char('\n'), offset - 1) + 1;
            EXPECT_EQ(start, lineStart) << c.name << offset;
            EXPECT_EQ(line, whole.mid(lineStart, end - start)) << c.name << offset;
            EXPECT_TRUE(line.endsWith(QStringLiteral(" ok\r\n"))) << c.name << offset;
            // A reader speaks the characters of the runs it is told of.
            text->attributes(offset, &start, &end);
            EXPECT_LE(start, offset) << c.name;
            EXPECT_GT(end, offset) << c.name;
            // The run that holds the last character has to end exactly at the text's length,
            // neither short of it nor past it.
            text->attributes(int(whole.size()) - 1, &start, &end);
            EXPECT_EQ(end, whole.size()) << c.name << ": the last character";
            text->setCursorPosition(offset);
            EXPECT_EQ(text->cursorPosition(), offset) << c.name;
        }
    }
}

// Text put in by assistive technology is taken as typed text is: a character a one-byte text
// cannot hold is refused whole, with the same message, never made a stand-in.
TEST_F(MainWindow, AssistiveTechnologyEditsTheTextAsTypingDoes) {
    struct Case {
        const char* name;
        std::string text;
        QString inserted;
        std::string result; // the text unchanged when refused
    };
    // The literals are split before "b" because b is a hexadecimal digit and would otherwise
    // become part of the escape. U+00FF is the highest character that fits one byte, so the second
    // row is accepted as \xff, while the euro sign, U+20AC, is refused.
    const Case cases[] = {
        {"UTF-8", "ab", QString::fromUtf8("\xe2\x82\xac"),
         "a\xe2\x82\xac"
         "b"},
        {"one byte each",
         "\xe9"
         "b",
         QString::fromUtf8("\xc3\xbf"),
         "\xe9\xff"
         "b"},
        {"beyond one byte",
         "\xe9"
         "b",
         QString::fromUtf8("\xe2\x82\xac"),
         "\xe9"
         "b"},
    };
    for (const Case& c : cases) {
        SetText(c.text);
        QString message;
        // The callback writes to this round's message by reference, so the poll must not outlive
        // the round. The QPointer becomes null if the timer is already gone, which makes the
        // delete below harmless in either case.
        const QPointer<QTimer> poll = AnswerNextModal<QMessageBox>([&message](QMessageBox& box) {
            message = box.text();
            box.accept();
        });
        QAccessible::queryAccessibleInterface(&EditorWidget())
            ->editableTextInterface()
            ->insertText(1, c.inserted);
        // Lets the event loop run for a moment, so that a message that comes up only after
        // insertText has returned is still answered before the poll is deleted.
        QTest::qWait(50);
        delete poll.get();
        EXPECT_EQ(Text(), c.result) << c.name;
        // A refusal is recognised from the table itself: the expected result equals the starting
        // text. Every accepted row must therefore insert at least one character.
        const bool refused = c.result == c.text;
        EXPECT_EQ(message.startsWith("This text is not UTF-8"), refused)
            << c.name << ": " << message.toStdString();
    }
}

// The keys that reach the application as keys, as a screen reader's bridge sees them.
class PressedKeys : public QObject {
public:
    // A filter on the application object sees events before the widgets they are meant for, so a
    // key is recorded even if the editor consumes it.
    PressedKeys() { qApp->installEventFilter(this); }
    ~PressedKeys() override { qApp->removeEventFilter(this); }
    bool Include(const QKeySequence& keys) const { return pressed_.contains(keys); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Qt marks events from the window system as spontaneous, and QTest's simulated keys carry
        // the mark too. A key event the program passes on itself with sendEvent does not, so it
        // would not count as heard.
        if (event->type() == QEvent::KeyPress && event->spontaneous()) {
            pressed_ << QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination());
        }
        // Returning false lets the event travel on; the filter only listens.
        return false;
    }

private:
    QList<QKeySequence> pressed_;
};

// Qt takes a shortcut before it is a key, and a screen reader, which hears only keys, could not
// tell why the text changed; pressed in the text, the window's shortcuts come as keys and still
// carry out their commands. Other keys go on as they did.
TEST_F(MainWindow, ShortcutsPressedInTheTextAreHeardAsKeys) {
    SetText("Hello");
    // The caret goes to the end so that the "!" typed later shows that it kept its place through
    // both ciphers and the undo: anywhere else the text would not be "Uryyb!".
    View().MoveCaretTo(5);
    const PressedKeys keys;
    QTest::keyClick(&EditorWidget(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Text(), "Uryyb");
    QTest::keyClick(&EditorWidget(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(Text(), "&CJJ3");
    // Undo takes back the last cipher alone, so the text returns to the Rot13 result and not to
    // "Hello".
    QTest::keyClick(&EditorWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), "Uryyb");
    QTest::keyClicks(&EditorWidget(), "!");
    EXPECT_EQ(Text(), "Uryyb!");
    for (const QKeySequence& pressed : {QKeySequence(Qt::ControlModifier | Qt::Key_R),
                                        QKeySequence(Qt::ControlModifier | Qt::Key_E),
                                        QKeySequence(Qt::ControlModifier | Qt::Key_Z)}) {
        EXPECT_TRUE(keys.Include(pressed)) << pressed.toString().toStdString();
    }
}

// The four commands first, as they always were, then the selection's ciphers.
TEST_F(MainWindow, ContextMenuHoldsTheFourCommandsThenTheSelectionCiphers) {
    QMenu* menu = Main().FindComponent<TPopupMenu>("PopupMenu1").Menu();
    QStringList captions;
    for (QAction* action : menu->actions()) {
        captions << action->text().remove('&');
        EXPECT_FALSE(action->icon().isNull());
        // The shortcuts stay with the main menu's items. Qt treats one key sequence on two active
        // actions as ambiguous and triggers neither.
        EXPECT_TRUE(action->shortcut().isEmpty());
    }
    EXPECT_EQ(captions, QStringList({"Open", "Save", "Rot13", "Rot47", "Rot13 Selection",
                                     "Rot47 Selection"}));

    SetText("abc");
    // Position 2 is Rot13 in the order checked above, so a new entry put before it breaks this
    // line as well.
    menu->actions().at(2)->trigger();
    EXPECT_EQ(Text(), "nop");
}

// With Convert Numbers down, Rot13 also moves digits by five, modulo ten: 007 becomes 552. The
// second run has it up again, so the letters return to "Agent" while 552 stays. The accented
// letters are never changed.
TEST_F(MainWindow, Rot13FromTheToolbarFollowsConvertNumbers) {
    SetText("Agent 007\r\n\xc3\xa9t\xc3\xa9");
    Click("ToolButton_ConvertNumbers");
    EXPECT_TRUE(Main().ToolButton_ConvertNumbers->Down());
    Click("ToolButton_Rot13");
    EXPECT_EQ(Text(), "Ntrag 552\r\n\xc3\xa9g\xc3\xa9");
    Click("ToolButton_ConvertNumbers");
    EXPECT_FALSE(Main().ToolButton_ConvertNumbers->Down());
    Click("ToolButton_Rot13");
    EXPECT_EQ(Text(), "Agent 552\r\n\xc3\xa9t\xc3\xa9");
}

TEST_F(MainWindow, CiphersKeepNulBytesAndNonUtf8Bytes) {
    // The length is given because the constructor without it would stop at the NUL. In the
    // expected string the octal escape takes three digits, so \0003 is a NUL followed by the
    // character 3.
    const std::string text("a\0b\r\n\xe9\xff!", 8);
    SetText(text);
    Click("ToolButton_Rot47");
    EXPECT_EQ(Text(), std::string("2\0003\r\n\xe9\xffP", 8));
    Click("ToolButton_Rot47");
    EXPECT_EQ(Text(), text);
}

// A line of 2000 letters without a space is far wider than the window, so wrapping has to break it
// for display; the final comparison shows that no such break gets into the text.
TEST_F(MainWindow, WordWrapFollowsItsButtonAndKeepsTheText) {
    SetText(std::string(2000, 'w') + "\r\n");
    Click("ToolButton_WordWrap");
    EXPECT_TRUE(Main().ToolButton_WordWrap->Down());
    EXPECT_TRUE(Main().RichEdit1->WordWrap());
    Click("ToolButton_WordWrap");
    EXPECT_FALSE(Main().RichEdit1->WordWrap());
    EXPECT_EQ(Text(), std::string(2000, 'w') + "\r\n");
}

TEST_F(MainWindow, TypedAndPastedLineBreaksAreCrLf) {
    SetText("");
    QTest::keyClicks(&EditorWidget(), "ab");
    QTest::keyClick(&EditorWidget(), Qt::Key_Return);
    // The accented letter goes in as the text of a hand-made key event, since keyClicks is meant
    // for plain ASCII. The text so far is valid UTF-8, so it is stored as the two bytes C3 A9.
    QKeyEvent accented(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier,
                       QString::fromUtf8("\xc3\xa9"));
    QApplication::sendEvent(&EditorWidget(), &accented);
    // The clipboard holds a lone line feed and a lone carriage return; each must become a full CR
    // LF pair.
    QApplication::clipboard()->setText("x\ny\rz");
    Main().RichEdit1->PasteFromClipboard();
    EXPECT_EQ(Text(), "ab\r\n\xc3\xa9x\r\ny\r\nz");
}

// Text shown one character per byte cannot hold a euro sign: a typed one is refused, said so,
// and every byte stays.
TEST_F(MainWindow, ATypedCharacterTheTextCannotHoldIsRefused) {
    // The byte E9 followed by a space is not valid UTF-8, which puts the text in the one-byte mode
    // this test needs.
    SetText("caf\xe9 ");
    View().MoveCaretTo(View().Length());
    QString message;
    AnswerNextModal<QMessageBox>([&message](QMessageBox& box) {
        message = box.text();
        box.accept();
    });
    QKeyEvent euro(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                   QString::fromUtf8("\xe2\x82\xac"));
    QApplication::sendEvent(&EditorWidget(), &euro);
    // An ordinary key after the refusal shows that the editor still takes input and that the caret
    // is still at the end.
    QTest::keyClicks(&EditorWidget(), "x");
    EXPECT_EQ(Text(), "caf\xe9 x");
    EXPECT_EQ(message.toStdString(), "This text is not UTF-8, so each of its characters is one "
                                     "byte, and \xe2\x80\x9c\xe2\x82\xac\xe2\x80\x9d (U+20AC) "
                                     "has none; nothing was inserted.");
}

TEST_F(MainWindow, ClipboardCommandsWorkOnTheSelection) {
    SetText("one two");
    View().Select({0, 3});
    MenuItem("ActionCut1").trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "one");
    EXPECT_EQ(Text(), " two");
    // The second number is the end of the selection, not its length: in " two", from 1 up to 4
    // selects "two".
    View().Select({1, 4});
    MenuItem("ActionCopy1").trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "two");
    EXPECT_EQ(Text(), " two");
}

TEST_F(MainWindow, CloseHidesTheWindow) {
    MenuItem("ActionClose1").trigger();
    EXPECT_FALSE(Main().Window().isVisible());
}

class Drops : public MainWindowFixture {
protected:
    void Drop(QWidget& target, const QMimeData& data) {
        // QApplication hands a drop to the widget that accepted the enter event, searching from
        // the target up through its parents. Without the enter event first, the drop would reach
        // no widget. The events keep only a pointer to the data, so the data has to live until
        // this returns.
        const QPoint at = target.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
    }
    QWidget& Viewport() { return View().Viewport(); }
    void DropFile(const std::string& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        Drop(Viewport(), data);
    }
    std::string Write(const QString& name, const std::string& bytes) {
        const std::string path = dir_.filePath(name).toStdString();
        WriteFileBytes(path, bytes);
        return path;
    }

    // GoogleTest makes a new fixture object for each test, so every test starts with an empty
    // directory and file names can be used again; the directory is removed with the object.
    QTemporaryDir dir_;
};

// Word wrap and the file name are set to values that differ from the starting state, so a drop
// that reset either of them would show. The loaded text also has its lone line feed turned into CR
// LF.
TEST_F(Drops, OnlyTheFirstOfThreeFilesLoadsAndNothingElseChanges) {
    const std::string first = Write("first.txt", "first\nfile");
    const std::string second = Write("second.txt", "second");
    const std::string third = Write("third.txt", "third");
    Click("ToolButton_WordWrap");
    Main().CurrentFileName = "/opened/before.txt";
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(first)),
                  QUrl::fromLocalFile(QString::fromStdString(second)),
                  QUrl::fromLocalFile(QString::fromStdString(third))});
    Drop(Viewport(), data);
    EXPECT_EQ(Text(), "first\r\nfile");
    EXPECT_EQ(Main().CurrentFileName, "/opened/before.txt");
    EXPECT_TRUE(Main().ToolButton_WordWrap->Down());
}

// The target is a button and not the text, so the drop has to be taken by the button or by one of
// the widgets around it.
TEST_F(Drops, AFileDroppedOnTheToolbarLoadsToo) {
    const std::string file = Write("a.txt", "dropped");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(file))});
    Drop(*ToolButton("ToolButton_Save").Button(), data);
    EXPECT_EQ(Text(), "dropped");
}

// The drop keeps a file name as it is, however long: on Linux the bytes of one that is not UTF-8,
// on Windows one that no 8-bit code page holds.
TEST_F(Drops, TheDroppedPathKeepsItsExactBytes) {
#if defined(_WIN32)
    const std::string odd =
        "\xe6\x97\xa5\xe6\x9c\xac-\xc3\xbc-\xe2\x82\xac.txt"; // no ANSI page has all
#else
    const std::string odd = "x\xffy\nz.txt"; // no UTF-8
#endif
    // The second name is 204 bytes long, within the usual Linux limit of 255 for one name.
    for (const std::string& name : {odd, std::string(200, 'n') + ".txt"}) {
        const std::string path = dir_.path().toStdString() + "/" + name;
        // The content is the length of the name, so the two files differ and the second check
        // cannot pass on text left over from the first drop.
        const std::string content = std::to_string(name.size());
        WriteFileBytes(path, content);
        QMimeData data;
#if defined(_WIN32)
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
#else
        // The path is percent-encoded from its raw bytes, slashes excepted, so \xff travels as %FF
        // and the line feed as %0A. Going through QString::fromStdString would replace the invalid
        // byte and name another file.
        data.setUrls({QUrl::fromEncoded("file://" +
                                        QByteArray::fromStdString(path).toPercentEncoding("/"))});
#endif
        Drop(Viewport(), data);
        EXPECT_EQ(Text(), content);
    }
}

// Saves to `path` through the dialog, giving `answer` to a question about replacing it if one
// comes (No goes back to the dialog, which is then cancelled); returns the question.
std::string SaveAnswering(const std::string& path, QMessageBox::StandardButton answer) {
    QString question;
    // Both answers are set up before the action is triggered, because trigger() does not return
    // until the dialogs are closed. If no question comes, the save simply goes through and the
    // returned string is empty, whatever answer was given.
    const QPointer<QTimer> poll = AnswerNextModal<QMessageBox>([&](QMessageBox& box) {
        question = box.text();
        if (answer == QMessageBox::No) {
            // After No the file dialog is open again, so its cancellation must be arranged before
            // the click; otherwise nothing would close it and the save would never return.
            CancelNextFileDialog();
        }
        box.button(answer)->click();
    });
    ConfirmNextFileDialog(path);
    Form1->FindComponent<TMenuItem>("ActionSave1").Action()->trigger();
    delete poll.get();
    return question.toStdString();
}

// Another name for the file: a symbolic link, or on Windows, where making one takes a
// privilege, a hard link.
void SecondName(const std::string& file, const std::string& name) {
#if defined(_WIN32)
    std::filesystem::create_hard_link(file, name);
#else
    std::filesystem::create_symlink(file, name);
#endif
}

// Saving back to the file the text was loaded from, by whatever name, asks nothing; another
// existing file, such as the one opened before a drop, is replaced only on Yes.
TEST_F(Drops, SaveAsksBeforeReplacingAFileTheTextDidNotComeFrom) {
    const std::string a = Write("A.txt", "A");
    const std::string b = Write("B.txt", "B");
    const std::string link = dir_.filePath("link.txt").toStdString();
    SecondName(a, link);
    ConfirmNextFileDialog(link);
    MenuItem("ActionOpen1").trigger();
    // Loading leaves the caret at the start, so the plus sign comes before the A.
    QTest::keyClicks(&EditorWidget(), "+");
    EXPECT_EQ(SaveAnswering(a, QMessageBox::No), "");
    EXPECT_EQ(ReadFileBytes(a), "+A") << "the opened file, named otherwise";

    // The drop changes where the text came from, so A.txt, which belonged to the text a moment
    // ago, is now a foreign file and must be asked about.
    DropFile(b);
    const std::string question = "A.txt already exists. Do you want to replace it?";
    EXPECT_EQ(SaveAnswering(a, QMessageBox::No), question);
    EXPECT_EQ(ReadFileBytes(a), "+A");
    EXPECT_EQ(SaveAnswering(a, QMessageBox::Yes), question);
    EXPECT_EQ(ReadFileBytes(a), "B");

    EXPECT_EQ(SaveAnswering(a, QMessageBox::No), "") << "the file the text last went to";
    EXPECT_EQ(SaveAnswering(b, QMessageBox::No), "")
        << "the dropped file is where the text came from";
    const std::string fresh = dir_.filePath("new.txt").toStdString();
    // A file that does not exist yet needs no question, so the save goes through even though the
    // answer given is No.
    EXPECT_EQ(SaveAnswering(fresh, QMessageBox::No), "");
    EXPECT_EQ(ReadFileBytes(fresh), "B");
}

// After a save, whether it put a new file in the old one's place or wrote the file in place (it
// has a second name), the file written and the file the text came from are replaced without a
// question, however often; any other existing file is asked about.
TEST_F(Drops, TheTextsOwnFilesAreReplacedWithoutAQuestionAfterEverySave) {
    const std::string question = "C.txt already exists. Do you want to replace it?";
    const std::string c = Write("C.txt", "C");
    for (const bool secondName : {false, true}) {
        SCOPED_TRACE(secondName ? "written in place" : "a new file put in place");
        const std::string a = Write("A.txt", "A");
        const std::string b = dir_.filePath("B.txt").toStdString();
        // The second round needs B.txt to be missing again, since the save below expects a new
        // file. In the first round there is nothing to remove and the failure is ignored.
        std::remove(b.c_str());
        const std::string other = dir_.filePath("other-name.txt").toStdString();
        if (secondName) {
            std::filesystem::create_hard_link(a, other);
        }
        ConfirmNextFileDialog(a);
        MenuItem("ActionOpen1").trigger();
        EXPECT_EQ(SaveAnswering(a, QMessageBox::Yes), "") << "first save back";
        EXPECT_EQ(SaveAnswering(a, QMessageBox::Yes), "") << "second save back";
        EXPECT_EQ(SaveAnswering(b, QMessageBox::Yes), "") << "a new file";
        EXPECT_EQ(SaveAnswering(b, QMessageBox::Yes), "") << "saving again where it went";
        EXPECT_EQ(SaveAnswering(a, QMessageBox::Yes), "") << "back where it came from";
        // C.txt is neither opened nor written by any save, so it must be asked about in both
        // rounds; No leaves its content as it was.
        EXPECT_EQ(SaveAnswering(c, QMessageBox::No), question);
        EXPECT_EQ(ReadFileBytes(c), "C");
        // create_hard_link fails on an existing name, and a leftover link would also give A.txt a
        // second name in a later round.
        std::remove(other.c_str());
    }
}

// On ext4 the inode number a save back frees goes to the next file made; that file is another.
TEST_F(Drops, ANewFileGivenTheOldInodeNumberIsReplacedOnlyOnYes) {
    const SmallFileSystem disk(SmallFileSystem::Kind::Ext4, 4096);
    if (!disk.Mounted()) {
        GTEST_SKIP() << SmallFileSystem::WhyNotMounted();
    }
    const std::string notes = disk.Path("notes.txt");
    WriteFileBytes(notes, "notes");
    struct stat opened {};
    ASSERT_EQ(::stat(notes.c_str(), &opened), 0);
    ConfirmNextFileDialog(notes);
    MenuItem("ActionOpen1").trigger();
    Click("ToolButton_Rot13");
    // An empty answer means that the file was saved back without a question. Only after that save
    // can the old inode be free, so report.txt must not be created any earlier.
    ASSERT_EQ(SaveAnswering(notes, QMessageBox::No), "");

    const std::string report = disk.Path("report.txt");
    WriteFileBytes(report, "report");
    struct stat made {};
    ASSERT_EQ(::stat(report.c_str(), &made), 0);
    // Reuse is up to the file system. With a different number the two files are easy to tell apart
    // and the check below would prove nothing, so the test is skipped, not passed.
    if (made.st_ino != opened.st_ino) {
        GTEST_SKIP() << "this ext4 gave the new file another inode number";
    }
    EXPECT_EQ(SaveAnswering(report, QMessageBox::No),
              "report.txt already exists. Do you want to replace it?");
    EXPECT_EQ(ReadFileBytes(report), "report");
}

// Every way in converts the characters and line breaks alike; what a text shown one character
// per byte cannot hold is refused whole, never turned into stand-ins or UTF-8 bytes.
TEST_F(Drops, EveryWayToPasteInsertsTheSameBytes) {
    struct Case {
        const char* name;
        std::string text;
        QString clipboard;
        std::string inserted; // empty when refused
    };
    // The last row mixes characters that would fit, x and U+00E9, with a euro sign that does not;
    // nothing at all may be inserted, not even the part that fits.
    const Case cases[] = {
        {"UTF-8", "x", QString::fromUtf8("a\xe2\x82\xac\xc3\xa9\nb"), "a\xe2\x82\xac\xc3\xa9\r\nb"},
        {"one byte each", "\xe9", QString::fromUtf8("a\xc3\xa9\rb\xc3\xbf"), "a\xe9\r\nb\xff"},
        {"beyond one byte", "\xe9", QString::fromUtf8("x\xe2\x82\xac\xc3\xa9"), ""},
    };
    struct Way {
        const char* name;
        std::function<void()> paste;
        bool says; // whether a refusal is said in a message
    };
    const Way ways[] = {
        {"Ctrl+V", [this] { QTest::keyClick(&EditorWidget(), Qt::Key_V, Qt::ControlModifier); },
         true},
        {"Shift+Insert",
         [this] { QTest::keyClick(&EditorWidget(), Qt::Key_Insert, Qt::ShiftModifier); }, true},
        {"Ctrl+P", [this] { QTest::keyClick(&EditorWidget(), Qt::Key_P, Qt::ControlModifier); },
         true},
        {"menu", [this] { MenuItem("ActionPaste1").trigger(); }, true},
        {"drop",
         [this] {
             // A drop brings its own data, so the clipboard text is copied into it and all ways
             // start from the same characters.
             QMimeData data;
             data.setText(QApplication::clipboard()->text());
             Drop(Viewport(), data);
         },
         false},
    };
    for (const Case& c : cases) {
        for (const Way& way : ways) {
            Main().Window().activateWindow(); // the offscreen platform does not, after a message
            ASSERT_TRUE(QTest::qWaitForWindowActive(&Main().Window()));
            SetText(c.text);
            View().MoveCaretTo(View().Length());
            QApplication::clipboard()->setText(c.clipboard);
            QString message;
            const QPointer<QTimer> poll =
                AnswerNextModal<QMessageBox>([&message](QMessageBox& box) {
                    message = box.text();
                    box.accept();
                });
            way.paste();
            delete poll.get();
            const std::string text = Text();
            // A drop goes to the mouse position and the other ways to the caret, so the place is
            // left open: the size and the presence of the inserted bytes are compared. For a
            // refused row the size alone decides, because searching for an empty string always
            // succeeds.
            EXPECT_EQ(text.size(), c.text.size() + c.inserted.size()) << c.name << ", " << way.name;
            EXPECT_NE(text.find(c.inserted), std::string::npos) << c.name << ", " << way.name;
            EXPECT_EQ(!message.isEmpty(), c.inserted.empty() && way.says)
                << c.name << ", " << way.name << ": " << message.toStdString();
        }
    }
}

// A byte order mark belongs to the file: it is never in the text, and Save writes it back. A
// UTF-16 file is edited as its characters and saved as it came.
TEST_F(Drops, MarkedFilesAreEditedAsTextAndSavedInTheirEncoding) {
    struct Case {
        const char* name;
        std::string mark;
        bool utf16;
        bool bigEndian;
    };
    const Case cases[] = {
        {"UTF-8", "\xEF\xBB\xBF", false, false},
        {"UTF-16 LE", "\xFF\xFE", true, false},
        {"UTF-16 BE", "\xFE\xFF", true, true},
    };
    const std::string text = "Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC\r\nz\r\n";
    // Builds the file's bytes, the mark once in front of the encoded text. It makes both the file
    // to load and the one expected after saving, so a mark that was lost or doubled shows up.
    const auto encoded = [](const Case& c, const std::string& utf8) {
        return c.mark + (c.utf16 ? Utf16Bytes(utf8, c.bigEndian) : utf8);
    };
    for (const Case& c : cases) {
        const std::string path = Write("marked.txt", encoded(c, text));
        DropFile(path);
        EXPECT_EQ(Text(), text) << c.name;
        QTest::keyClick(&EditorWidget(), Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClicks(&EditorWidget(), "K");
        // Rot13 twice gives the same letters back but rewrites the text in between: "KGr" becomes
        // "XTe" and then "KGr" again. The encoding has to survive these edits.
        Click("ToolButton_Rot13");
        Click("ToolButton_Rot13");
        // The dropped file is the text's own, so no question is expected. If one came, No would
        // leave the file without the K and the next check would fail.
        SaveAnswering(path, QMessageBox::No);
        EXPECT_EQ(ReadFileBytes(path), encoded(c, "K" + text)) << c.name;
    }
}

TEST_F(Drops, TextIsInsertedAndWebLinksDoNothing) {
    SetText("kept");
    // The data holds the address both as a link and as text. The link has to decide, or the
    // address would be inserted as ordinary text.
    QMimeData link;
    link.setUrls({QUrl("https://example.org/file.txt")});
    link.setText("https://example.org/file.txt");
    Drop(Viewport(), link);
    EXPECT_EQ(Text(), "kept");

    QMimeData text;
    text.setText("dragged ");
    Drop(Viewport(), text);
    // Only the presence of the text is checked, because where it lands within "kept" depends on
    // the drop point.
    EXPECT_NE(Text().find("dragged "), std::string::npos);
}

} // namespace
