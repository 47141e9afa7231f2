#include "FileBytes.h"
#include "FileDialogAnswer.h"
#include "MainWindowFixture.h"
#include "ModalAnswer.h"
#include "RotationCiphers.h"
#include "runtime/LongWork.h"
#include "runtime/TypeAhead.h"

#include <QDir>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <utility>

namespace {

// Watches for the progress dialog and, if told to, presses its Cancel: as soon as it shows, or
// once the work has visibly begun.
class ProgressWatcher : public QObject {
public:
    enum class Cancel { Never, AtOnce, PartWay };

    explicit ProgressWatcher(Cancel cancel)
        : cancel_(cancel) {
        qApp->installEventFilter(this);
    }
    ~ProgressWatcher() override { qApp->removeEventFilter(this); }

    int Shown() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Counts dialogs, not showings: a dialog may be told more than once that it shows.
        auto* dialog = qobject_cast<QProgressDialog*>(watched);
        if (dialog == nullptr || event->type() != QEvent::Show ||
            dialog->property(kCounted).toBool()) {
            return false;
        }
        dialog->setProperty(kCounted, true);
        ++shown_;
        auto* cancel = dialog->findChild<QPushButton*>();
        if (cancel_ == Cancel::AtOnce) {
            cancel->click();
        } else if (cancel_ == Cancel::PartWay) {
            connect(dialog->findChild<QProgressBar*>(), &QProgressBar::valueChanged, cancel,
                    [cancel](int value) {
                        if (value > 0) {
                            cancel->click();
                        }
                    });
        }
        return false;
    }

private:
    static constexpr auto kCounted = "counted-by-the-watcher";

    Cancel cancel_;
    int shown_ = 0;
};

// Gives input, as the user would, once the next progress dialog is up and offers Cancel; or as
// it shows, which is input given before the user could see it.
class DuringNextDialog : public QObject {
public:
    enum class When { CancelOffered, AsItShows };

    explicit DuringNextDialog(std::function<void()> input, When when = When::CancelOffered)
        : input_(std::move(input))
        , when_(when) {
        qApp->installEventFilter(this);
        connect(&poll_, &QTimer::timeout, this, [this] {
            if (when_ == When::AsItShows || LongWork::CancelOffered()) {
                poll_.stop();
                std::exchange(input_, {})();
            }
        });
    }
    ~DuringNextDialog() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (input_ && qobject_cast<QProgressDialog*>(watched) != nullptr &&
            event->type() == QEvent::Show) {
            poll_.start(0);
        }
        return false;
    }

private:
    std::function<void()> input_;
    When when_;
    QTimer poll_;
};

// Every command's work counts as long at once, so the dialog comes up whatever the size.
class LongWorkWindow : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        LongWork::SetTiming({std::chrono::milliseconds(0), std::chrono::milliseconds(0)});
    }
    void TearDown() override {
        LongWork::SetTiming(LongWorkTiming{});
        MainWindowFixture::TearDown();
    }

    std::string PathOf(const QString& name) const { return dir_.filePath(name).toStdString(); }
    QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }
    // Many blocks of the file and many pieces of the text, so the work has a middle.
    static std::string BigText() {
        std::string text;
        while (text.size() < (std::size_t{40} << 20)) {
            text += "Hello, Quirlpad: some line of text \xc3\xa9\xc3\xaf 0123456789\r\n";
        }
        return text;
    }
    // BigText() in big.txt; returns the path.
    std::string WriteBigFile() const {
        const std::string path = PathOf("big.txt");
        WriteFileBytes(path, BigText());
        return path;
    }
    static std::string Rot13Letters(std::string text) {
        Rot13Text(text.data(), text.size(), false);
        return text;
    }
    // Read straight from the control: reading through the window is itself work with progress.
    std::string EditorText() { return std::string(Main().RichEdit1->Document().Text()); }
    void Open(const std::string& path) {
        ConfirmNextFileDialog(path);
        Click("ToolButton_Open");
    }
    // A load that starts without a file dialog, which would take the focus first.
    void Drop(const std::string& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        QWidget& target = View().Viewport();
        const QPoint at = target.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
    }
    // The offscreen platform takes the activation from the window when the dialog shows, even
    // one that takes no focus; a real one leaves it, and the window's shortcuts go on working.
    void TypeAhead() {
        Main().Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Main().Window()));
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
    Click("ToolButton_Rot47");
    Save(PathOf("copy.txt"));
    EXPECT_EQ(watcher.Shown(), 4) << "one dialog for each command";
    EXPECT_TRUE(ReadFileBytes(PathOf("copy.txt")) == text);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Held input waits for the event loop after the command that held it.
bool WaitUntil(const std::function<bool()>& done) {
    return QTest::qWaitFor(done, 60000);
}

// An error box that comes at the end of long work, input held meanwhile, takes the user's answer
// at once: keys and clicks for it are not held behind it; the input held goes on after it.
TEST_F(LongWorkWindow, AnErrorBoxAfterLongWorkTakesItsAnswerWhileInputIsHeld) {
    const std::string path = PathOf("broken.txt");
    std::string bytes = "\xff\xfe"; // UTF-16, little-endian
    for (std::size_t units = 0; units < (std::size_t{20} << 20); ++units) {
        bytes += std::string("a\0", 2);
    }
    bytes += "a"; // an odd number of bytes
    WriteFileBytes(path, bytes);
    SetText("earlier");
    DuringNextDialog input([this] {
        TypeAhead();
        QTest::keyClicks(&EditorWidget(), "ab");
    });
    QString message;
    bool stuck = false;
    AnswerNextModal<QMessageBox>([&](QMessageBox& box) {
        message = box.text();
        QTimer::singleShot(3000, &box, [&stuck, &box] {
            stuck = true;
            box.reject();
        });
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    });
    Drop(path);
    EXPECT_TRUE(message.contains("odd number of bytes")) << message.toStdString();
    EXPECT_FALSE(stuck) << "the click on OK was held behind the box";
    EXPECT_TRUE(WaitUntil([this] { return EditorText() == "abearlier"; }))
        << "the keys held were not typed after the box";
}

// A command given during a load acts on the loaded text; keys typed meanwhile go into that text
// after it, where the caret then is.
TEST_F(LongWorkWindow, CommandsAndKeysGivenDuringALoadFollowItInOrder) {
    const std::string path = PathOf("big.txt");
    const std::string text = BigText();
    WriteFileBytes(path, text);
    SetText("earlier");
    DuringNextDialog input([this] {
        TypeAhead();
        QTest::keyClick(&EditorWidget(), Qt::Key_R, Qt::ControlModifier);
        QTest::keyClicks(&EditorWidget(), "ab");
    });
    Drop(path);
    ASSERT_TRUE(WaitUntil([this] { return EditorText().starts_with("ab"); }));
    EXPECT_FALSE(EditorText().substr(2) == text) << "not rotated";
    Click("ToolButton_Rot13");
    EXPECT_TRUE(EditorText() == "no" + text) << "the rotation was not the one asked for";
}

// Escape cancels as the dialog's Cancel does; what was given meanwhile is dropped, and the
// status bar says so.
TEST_F(LongWorkWindow, CancelDropsWhatWasGivenMeanwhile) {
    const std::string path = PathOf("big.txt");
    WriteFileBytes(path, BigText());
    SetText("earlier");
    DuringNextDialog input([this] {
        TypeAhead();
        QTest::keyClick(&EditorWidget(), Qt::Key_R, Qt::ControlModifier);
        QTest::keyClicks(&EditorWidget(), "ab");
        QTest::keyClick(&EditorWidget(), Qt::Key_Escape);
    });
    Drop(path);
    QTest::qWait(100);
    EXPECT_EQ(EditorText(), "earlier");
    EXPECT_EQ(Main().Window().findChild<QStatusBar*>()->currentMessage(),
              "Cancelled, with what was asked for meanwhile.");
    QTest::keyClicks(&EditorWidget(), "c");
    EXPECT_EQ(EditorText(), "cearlier") << "typing goes on at once";
}

// Only what asks for something counts as given meanwhile: a release (of the key that answered
// a question before the work, say) does not, a key or a toolbar click does, and is dropped.
TEST_F(LongWorkWindow, TheStatusBarSaysWhetherARequestWasDropped) {
    const std::string path = WriteBigFile();
    struct Case {
        const char* name;
        std::function<void()> input;
        std::string said;
    };
    const Case cases[] = {
        {"nothing", [] {}, "Cancelled."},
        {"a release", [this] { QTest::keyRelease(&EditorWidget(), Qt::Key_Y, Qt::AltModifier); },
         "Cancelled."},
        {"a key", [this] { QTest::keyClick(&EditorWidget(), Qt::Key_A); },
         "Cancelled, with what was asked for meanwhile."},
        {"a toolbar toggle", [this] { Click("ToolButton_ConvertNumbers"); },
         "Cancelled, with what was asked for meanwhile."},
    };
    for (const Case& c : cases) {
        SetText("earlier");
        DuringNextDialog input([this, &c] {
            TypeAhead();
            c.input();
            QTest::keyClick(&EditorWidget(), Qt::Key_Escape);
        });
        Drop(path);
        QTest::qWait(100);
        EXPECT_EQ(EditorText(), "earlier") << c.name;
        EXPECT_FALSE(Main().ToolButton_ConvertNumbers->Down()) << c.name;
        EXPECT_EQ(Main().Window().findChild<QStatusBar*>()->currentMessage().toStdString(), c.said)
            << c.name;
    }
}

// A toggle clicked after a command was held changes only what comes after that command.
TEST_F(LongWorkWindow, AToolbarToggleClickedDuringALoadWaitsItsTurn) {
    const std::string path = WriteBigFile();
    SetText("earlier");
    DuringNextDialog input([this] {
        TypeAhead();
        QTest::keyClick(&EditorWidget(), Qt::Key_R, Qt::ControlModifier);
        Click("ToolButton_ConvertNumbers");
    });
    Drop(path);
    ASSERT_TRUE(WaitUntil([this] { return Main().ToolButton_ConvertNumbers->Down(); }));
    EXPECT_TRUE(EditorText() == Rot13Letters(BigText())) << "the digits turned too";
}

// What waited while nothing showed a Cancel is not one: an Escape among it goes to the text after
// the work, and the command given with it is carried out.
TEST_F(LongWorkWindow, AnEscapeGivenBeforeTheDialogShowedCancelsNothing) {
    const std::string path = WriteBigFile();
    SetText("earlier");
    DuringNextDialog input(
        [this] {
            TypeAhead();
            QTest::keyClick(&EditorWidget(), Qt::Key_R, Qt::ControlModifier);
            QTest::keyClick(&EditorWidget(), Qt::Key_Escape);
        },
        DuringNextDialog::When::AsItShows);
    Drop(path);
    const std::string rotated = Rot13Letters(BigText());
    ASSERT_TRUE(WaitUntil([&] { return EditorText() == rotated; }));
    EXPECT_EQ(Main().Window().findChild<QStatusBar*>()->currentMessage().toStdString(), "");
}

// An Escape pressed after the given time, queued as the window system queues it, whatever the
// window's thread is doing then. The key events are made on the window's thread: the first key
// event made anywhere makes Qt's keyboard device, which belongs there.
class EscapeAfter {
public:
    EscapeAfter(QWidget& receiver, std::chrono::milliseconds delay)
        : press_(std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier))
        , release_(std::make_unique<QKeyEvent>(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier))
        , poster_([this, &receiver, delay] {
            std::this_thread::sleep_for(delay);
            QCoreApplication::postEvent(&receiver, press_.release());
            QCoreApplication::postEvent(&receiver, release_.release());
        }) {}
    ~EscapeAfter() { poster_.join(); }
    EscapeAfter(const EscapeAfter&) = delete;
    EscapeAfter& operator=(const EscapeAfter&) = delete;

private:
    std::unique_ptr<QKeyEvent> press_;
    std::unique_ptr<QKeyEvent> release_;
    std::thread poster_;
};

// Escape at any moment of a load whose dialog shows, the window's own share of the work
// included: the load is cancelled with the text as it was and the status bar says so, or the
// Escape came after it and the text is the file's, carried on by what was given meanwhile
// unless the Escape cancelled that in turn.
TEST_F(LongWorkWindow, EscapeAtAnyMomentOfALoadEndsAsTheStatusBarSays) {
    const std::string path = WriteBigFile();
    const std::string text = BigText();
    const std::string rotated = Rot13Letters(text);
    QStatusBar& bar = *Main().Window().findChild<QStatusBar*>();
    for (const int milliseconds : {0, 30, 60, 100, 150, 200, 300, 500, 800}) {
        const std::string after = std::to_string(milliseconds) + " ms";
        SetText("earlier");
        bar.clearMessage();
        std::unique_ptr<EscapeAfter> escape;
        DuringNextDialog input([&] {
            TypeAhead();
            QTest::keyClick(&EditorWidget(), Qt::Key_R, Qt::ControlModifier);
            escape = std::make_unique<EscapeAfter>(EditorWidget(),
                                                   std::chrono::milliseconds(milliseconds));
        });
        Drop(path);
        ASSERT_TRUE(WaitUntil([] { return !TypeAhead::Holding(); }));
        escape.reset();
        QApplication::processEvents(); // an Escape that came after everything
        const std::string said = bar.currentMessage().toStdString();
        const std::string now = EditorText();
        if (now == "earlier") {
            EXPECT_EQ(said, "Cancelled, with what was asked for meanwhile.") << after;
        } else if (now == text) {
            EXPECT_EQ(said, "Cancelled.") << after << ": the rotation was cancelled";
        } else {
            EXPECT_TRUE(now == rotated) << after << ": neither the old text nor the file's";
            EXPECT_EQ(said, "") << after;
        }
    }
}

// Escape at any moment of a save over a file, also while another job keeps a core busy: the
// status bar says what became of the file. Cancelled: the old file whole; too late to cancel
// (the dialog had no Cancel by then): saved; or nothing, the Escape a key after the command.
TEST_F(LongWorkWindow, EscapeAtAnyMomentOfASaveEndsAsTheStatusBarSays) {
    const std::string path = PathOf("saved.txt");
    const std::string text = BigText();
    QStatusBar& bar = *Main().Window().findChild<QStatusBar*>();
    // Saved once, the file is the text's own, and later saves over it ask nothing.
    AnswerNextModal<QMessageBox>([](QMessageBox& box) { box.button(QMessageBox::Yes)->click(); });
    Save(path);
    std::atomic<bool> busy{true};
    std::thread otherJob([&busy] {
        while (busy) {
        }
    });
    for (const int milliseconds : {0, 20, 40, 60, 80, 100, 130, 160, 200, 250, 300, 400, 600}) {
        const std::string after = std::to_string(milliseconds) + " ms";
        WriteFileBytes(path, "old content");
        SetText(text);
        bar.clearMessage();
        std::unique_ptr<EscapeAfter> escape;
        DuringNextDialog input([&] {
            escape = std::make_unique<EscapeAfter>(EditorWidget(),
                                                   std::chrono::milliseconds(milliseconds));
        });
        Save(path);
        ASSERT_TRUE(WaitUntil([] { return !TypeAhead::Holding(); }));
        escape.reset();
        QApplication::processEvents(); // an Escape that came after everything
        const std::string said = bar.currentMessage().toStdString();
        if (ReadFileBytes(path) == "old content") {
            EXPECT_EQ(said, "Cancelled.") << after;
        } else {
            EXPECT_TRUE(ReadFileBytes(path) == text)
                << after << ": neither the old file nor the text";
            EXPECT_TRUE(said.empty() || said == "Too late to cancel: the file is saved.")
                << after << ": " << said;
        }
        EXPECT_EQ(Files(), QStringList{"saved.txt"}) << after;
    }
    busy = false;
    otherJob.join();
}

TEST_F(LongWorkWindow, ShortWorkShowsNoSignOfLife) {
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
        Main().Window().resize(300, 300);
        QApplication::processEvents();
    }

    void WrapAndPress(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Click("ToolButton_WordWrap");
        QApplication::processEvents(); // the first screen is wrapped as it is painted
        ASSERT_TRUE(View().WrappingPending());
        QTest::keyClick(&EditorWidget(), key, modifiers);
    }
};

TEST_F(WrappingWindow, AKeyThatGoesFarWaitsForTheWrappingWithSignsOfLife) {
    ProgressWatcher watcher(ProgressWatcher::Cancel::Never);
    WrapAndPress(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(watcher.Shown(), 1);
    EXPECT_FALSE(View().WrappingPending());
    EXPECT_EQ(View().Caret(), View().Length());
}

TEST_F(WrappingWindow, GivingUpTheWaitDropsTheKeyAndTheWrappingGoesOn) {
    {
        ProgressWatcher watcher(ProgressWatcher::Cancel::AtOnce);
        WrapAndPress(Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(watcher.Shown(), 1);
    }
    EXPECT_EQ(View().Caret(), 0u);
    EXPECT_TRUE(Main().ToolButton_WordWrap->Down());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !View().WrappingPending(); }, 60000));
}

TEST_F(WrappingWindow, TypingOnTheFirstScreenGoesOnAtOnce) {
    ProgressWatcher watcher(ProgressWatcher::Cancel::Never);
    WrapAndPress(Qt::Key_X);
    EXPECT_EQ(watcher.Shown(), 0);
    EXPECT_TRUE(View().WrappingPending());
    EXPECT_EQ(EditorText().substr(0, 7), "xa line");
}

} // namespace
