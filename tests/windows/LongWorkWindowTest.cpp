/*
 * Drives the main window through commands on large texts and checks what is left when the progress
 * dialog is cancelled or left to finish. A test puts text or a file in place, creates a watcher
 * that catches the dialog through an application-wide event filter, then triggers a command and
 * compares editor, files and dialog count. The LongWork timing is shared by the whole process, so
 * the fixture sets it to zero before a test and restores the defaults afterwards. A second fixture
 * builds on this one to press keys while word wrapping is still unfinished.
 */
#include "FileBytes.h"
#include "FileDialogAnswer.h"
#include "MainWindowFixture.h"
#include "components/LongWork.h"

#include <QDir>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Watches for the progress dialog and, if told to, presses its Cancel: as soon as it shows, or
// once the work has visibly begun.
class ProgressWatcher : public QObject {
public:
    enum class Cancel { Never, AtOnce, PartWay };

    explicit ProgressWatcher(Cancel cancel)
        : cancel_(cancel) {
        // The command under test creates its dialog itself, so there is no pointer to hook
        // beforehand; a filter on the application sees the Show event of whichever dialog appears.
        // Counting covers just the watcher's lifetime, so its scope decides which commands are
        // counted and cancelled.
        qApp->installEventFilter(this);
    }
    ~ProgressWatcher() override { qApp->removeEventFilter(this); }

    int Shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QProgressDialog*>(watched);
        if (dialog == nullptr || event->type() != QEvent::Show) {
            return false;
        }
        ++shown_;
        auto* cancel = dialog->findChild<QPushButton*>();
        if (cancel_ == Cancel::AtOnce) {
            cancel->click();
        } else if (cancel_ == Cancel::PartWay) {
            // Clicking waits for a value above 0, so some work has been reported before the
            // cancel. The button is the connection's context object, so the lambda is disconnected
            // when the button is destroyed and can't use a dangling pointer.
            connect(dialog->findChild<QProgressBar*>(), &QProgressBar::valueChanged, cancel,
                    [cancel](int value) {
                        if (value > 0) {
                            cancel->click();
                        }
                    });
        }
        // Returning false lets the Show event go on to the dialog, which therefore behaves as it
        // would without a watcher.
        return false;
    }

private:
    Cancel cancel_;
    int shown_ = 0;
};

// Every command's work counts as long at once, so the dialog comes up whatever the size.
class LongWorkWindow : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // Runs after the base set-up, so the window is built under the timing that was in force
        // before.
        LongWork::SetTiming({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    }
    void TearDown() override {
        LongWork::SetTiming(LongWorkTiming{});
        MainWindowFixture::TearDown();
    }

    std::string PathOf(const QString& name) const { return dir_.filePath(name).toStdString(); }
    // Hidden files are listed too, so a leftover temporary file with a dotted name would also be
    // noticed.
    QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }
    // Many blocks of the file and many pieces of the text, so the work has a middle.
    static std::string BigText() {
        std::string text;
        // The limit is 41943040 bytes and each line has 52, so the loop ends after 806597 lines
        // with 41943044 bytes. The text always ends with a whole line, and the accented letters
        // put multi-byte UTF-8 into it.
        while (text.size() < (std::size_t{40} << 20)) {
            text += "Hello, Quirlpad: some line of text \xc3\xa9\xc3\xaf 0123456789\r\n";
        }
        return text;
    }
    // Read straight from the control: reading through the window is itself work with progress.
    std::string EditorText() { return std::string(Main().RichEdit1->Text()); }
    void Open(const std::string& path) {
        // The answer has to be arranged before the click, because the file dialog comes up while
        // the click is being handled.
        ConfirmNextFileDialog(path);
        Click("ToolButton_Open");
    }
    void Save(const std::string& path) {
        ConfirmNextFileDialog(path);
        Click("ToolButton_Save");
    }

    QTemporaryDir dir_;
};

TEST_F(LongWorkWindow, CancelledOpenKeepsTheTextAndTheFileName) {
    const std::string earlier = PathOf("earlier.txt");
    WriteFileBytes(earlier, "earlier text");
    Open(earlier);
    const std::string big = PathOf("big.txt");
    WriteFileBytes(big, BigText());

    // The second round starts from the state the first cancel left, so it also shows that a
    // cancelled open can be followed by another.
    for (auto moment : {ProgressWatcher::Cancel::AtOnce, ProgressWatcher::Cancel::PartWay}) {
        ProgressWatcher watcher(moment);
        Open(big);
        EXPECT_EQ(watcher.Shown(), 1);
        EXPECT_EQ(EditorText(), "earlier text");
        EXPECT_EQ(Main().CurrentFileName, earlier);
    }
}

TEST_F(LongWorkWindow, CancelledCipherKeepsTheText) {
    const std::string text = BigText();
    SetText(text);
    for (const char* button : {"ToolButton_Rot13", "ToolButton_Rot47"}) {
        for (auto moment : {ProgressWatcher::Cancel::AtOnce, ProgressWatcher::Cancel::PartWay}) {
            ProgressWatcher watcher(moment);
            Click(button);
            EXPECT_EQ(watcher.Shown(), 1) << button;
            // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts, some 40 MB
            // each, on failure.
            EXPECT_TRUE(EditorText() == text) << button << " changed the text";
        }
    }
}

// The undo step stays where it was, so a second try undoes the cipher.
TEST_F(LongWorkWindow, CancelledUndoOfACipherPutsBackWhatItChanged) {
    const std::string text = BigText();
    SetText(text);
    Click("ToolButton_Rot47");
    const std::string rotated = EditorText();
    {
        // The inner scope ends the watcher before the second Ctrl+Z; otherwise that undo would be
        // cancelled as well.
        ProgressWatcher watcher(ProgressWatcher::Cancel::PartWay);
        QTest::keyClick(&EditorWidget(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(watcher.Shown(), 1);
        EXPECT_TRUE(EditorText() == rotated) << "a cancelled undo changed the text";
    }
    QTest::keyClick(&EditorWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(EditorText() == text) << "undo after a cancelled one";
    QTest::keyClick(&EditorWidget(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_TRUE(EditorText() == rotated) << "redo";
}

TEST_F(LongWorkWindow, CancelledSaveLeavesTheOldFileAndNothingBesideIt) {
    const std::string path = PathOf("kept.txt");
    WriteFileBytes(path, "old content");
    SetText(BigText());
    ProgressWatcher watcher(ProgressWatcher::Cancel::AtOnce);
    // Saving over an existing file raises a question first; Yes is lined up here so that the save
    // gets as far as the work that is cancelled.
    AnswerNextModal<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    Save(path);
    EXPECT_EQ(watcher.Shown(), 1);
    EXPECT_EQ(ReadFileBytes(path), "old content");
    EXPECT_EQ(Files(), QStringList{"kept.txt"});
}

TEST_F(LongWorkWindow, WorkNotCancelledEndsAsWithoutTheDialog) {
    const std::string path = PathOf("big.txt");
    const std::string text = BigText();
    WriteFileBytes(path, text);
    ProgressWatcher watcher(ProgressWatcher::Cancel::Never);
    Open(path);
    Click("ToolButton_Rot47");
    // ROT47 moves a character by 47 places in a ring of 94, so twice gives the original: H becomes
    // w, then H again. The saved copy can thus be compared with the text first written.
    Click("ToolButton_Rot47");
    Save(PathOf("copy.txt"));
    EXPECT_EQ(watcher.Shown(), 4) << "one dialog for each command";
    EXPECT_TRUE(ReadFileBytes(PathOf("copy.txt")) == text);
    // Neither a modal dialog nor a busy cursor may outlive the commands; overrideCursor() is null
    // only when every setOverrideCursor() has been matched by a restore.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(LongWorkWindow, ShortWorkShowsNoSignOfLife) {
    // Undoes the zero timing from SetUp, under which even five bytes would bring up the dialog.
    LongWork::SetTiming(LongWorkTiming{});
    const std::string path = PathOf("short.txt");
    WriteFileBytes(path, "short");
    ProgressWatcher watcher(ProgressWatcher::Cancel::Never);
    Open(path);
    Click("ToolButton_Rot13");
    EXPECT_EQ(watcher.Shown(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Text(), "fubeg");
}

// Word wrap goes on for a text of many lines; the rest of the lines wrap while the program is
// idle, and most are still to wrap when the key comes.
class WrappingWindow : public LongWorkWindow {
protected:
    void SetUp() override {
        LongWorkWindow::SetUp();
        std::string text;
        for (int line = 0; line < 20000; ++line) {
            text += "a line long enough to be wrapped somewhere on a narrow window, " +
                    std::to_string(line) + "\r\n";
        }
        SetText(text);
        // The narrow window makes the lines too long to fit, so turning on word wrap has real work
        // to do.
        Main().Window().resize(300, 300);
        QApplication::processEvents();
    }

    ScintillaEditor& Editor() { return Main().RichEdit1->Editor(); }
    long Caret() { return Editor().SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS); }
    long Length() { return Editor().SendScintilla(QsciScintillaBase::SCI_GETLENGTH); }
    void WrapAndPress(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Click("ToolButton_WordWrap");
        QApplication::processEvents(); // the first screen is wrapped as it is painted
        // If wrapping were already complete, the key would have nothing to wait for and the checks
        // that follow would prove nothing.
        ASSERT_TRUE(Editor().WrappingPending());
        QTest::keyClick(&Editor(), key, modifiers);
    }
};

TEST_F(WrappingWindow, AKeyThatGoesFarWaitsForTheWrappingWithSignsOfLife) {
    ProgressWatcher watcher(ProgressWatcher::Cancel::Never);
    WrapAndPress(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(watcher.Shown(), 1);
    EXPECT_FALSE(Editor().WrappingPending());
    EXPECT_EQ(Caret(), Length());
}

TEST_F(WrappingWindow, GivingUpTheWaitDropsTheKeyAndTheWrappingGoesOn) {
    {
        ProgressWatcher watcher(ProgressWatcher::Cancel::AtOnce);
        WrapAndPress(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(watcher.Shown(), 1);
    }
    // The caret is still at the start, so Ctrl+End was discarded and not merely delayed.
    EXPECT_EQ(Caret(), 0);
    EXPECT_TRUE(Main().ToolButton_WordWrap->Down());
    // qWaitFor keeps the event loop running, which gives the idle-time wrapping its turns; it
    // returns as soon as nothing is pending, or fails after 60 seconds.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Editor().WrappingPending(); }, 60000));
}

TEST_F(WrappingWindow, TypingOnTheFirstScreenGoesOnAtOnce) {
    ProgressWatcher watcher(ProgressWatcher::Cancel::Never);
    WrapAndPress(Qt::Key_X);
    EXPECT_EQ(watcher.Shown(), 0);
    // Wrapping still pending shows that the letter went in without waiting for the remaining
    // lines.
    EXPECT_TRUE(Editor().WrappingPending());
    EXPECT_EQ(EditorText().substr(0, 7), "xa line");
}

} // namespace
