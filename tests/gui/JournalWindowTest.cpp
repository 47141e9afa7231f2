/*
 * Edits text in the main window, cuts the run short with Crash(), starts again with a prepared
 * answer, and compares what the journal of unsaved text gives back. A typical test keeps Text() as
 * the expected result before the crash. StartAgain() then leaves what the program asked or
 * reported in question_, message_ or notice_, while Journals() shows which journal files remain.
 * The text "another start" in the window means that nothing was restored. Some tests write a
 * journal file by hand or point journal_ at another folder, to cover damaged files and disks that
 * cannot hold one.
 */
#include "FileBytes.h"
#include "FileDialogAnswer.h"
#include "JournalWindowFixture.h"
#include "SmallFileSystem.h"
#include "UnsavedTextJournal.h"
#include "journal/JournalRecords.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QStatusBar>
#include <memory>
#if !defined(_WIN32)
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

TEST_F(JournalWindow, TypedTextAndACipherComeBackAfterACrash) {
    Type(QStringLiteral("Hello world"));
    QTest::keyClick(&EditorWidget(), Qt::Key_Return);
    Type(QStringLiteral("second"));
    QTest::keyClick(&EditorWidget(), Qt::Key_R, Qt::ControlModifier);
    Type(QStringLiteral("!"));
    QTest::keyClick(&EditorWidget(), Qt::Key_Backspace);
    Type(QStringLiteral("?"));
    const std::string expected = Text();
    // Ctrl+R turned everything typed so far, "second" into "frpbaq", and the "?" came later, in
    // place of the "!" that Backspace took away. Restoring therefore has to replay typing, a
    // cipher and a deletion in their order.
    ASSERT_EQ(expected, "Uryyb jbeyq\r\nfrpbaq?");
    Crash();

    StartAgain(QMessageBox::Yes);
    EXPECT_TRUE(question_.startsWith("Quirlpad ended without closing on "))
        << question_.toStdString();
    EXPECT_TRUE(question_.endsWith("with unsaved text (2 lines; typed). Restore it?"))
        << question_.toStdString();
    EXPECT_EQ(Text(), expected);
    EXPECT_EQ(Main().CurrentFileName, "");
    // The caret offset counts the line break as two: 11 + 2 + 7 = 20, the end of the text.
    EXPECT_EQ(View().Caret(), expected.size()) << "the caret at the last change";
    QTest::keyClick(&EditorWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Text(), expected) << "the undo history starts afresh";
    EXPECT_TRUE(Journals().isEmpty());
}

TEST_F(JournalWindow, ASelectionsCipherComesBackAfterACrash) {
    Type(QStringLiteral("keep this, hide this, keep that"));
    // The end of a selection is exclusive: "keep this, " fills offsets 0 to 10, so 11 to 20 is
    // exactly "hide this".
    View().Select({11, 20});
    QTest::keyClick(&EditorWidget(), Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
    View().Select({0, 4});
    QTest::keyClick(&EditorWidget(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    const std::string expected = Text();
    ASSERT_EQ(expected, "<66A this, uvqr guvf, keep that");
    Crash();

    StartAgain(QMessageBox::Yes);
    EXPECT_EQ(Text(), expected);
}

TEST_F(JournalWindow, AnOpenedFileCipheredAndTypedComesBackWithItsName) {
    const std::string path = PathOf("opened.txt");
    WriteFileBytes(path, "Some text\r\nfrom a file\r\n");
    Open(path);
    Click("ToolButton_Rot13");
    // Typing at the very end, after the last line break, makes a third line, which is the count
    // the question must give below.
    View().MoveCaretTo(Main().RichEdit1->GetTextLen());
    Type(QStringLiteral("typed"));
    const std::string expected = Text();
    Crash();

    StartAgain(QMessageBox::Yes);
    EXPECT_TRUE(question_.contains(QStringLiteral("(3 lines; from %1)").arg(path.c_str())))
        << question_.toStdString();
    EXPECT_EQ(Text(), expected);
    EXPECT_EQ(Main().CurrentFileName, path);
}

// The question counts in the language's plural form and gives the time as the locale writes it.
TEST_F(JournalWindow, TheQuestionSaysOneLineAndTheLocalesTime) {
    Type(QStringLiteral("one line"));
    Crash();
    ASSERT_EQ(Journals().size(), 1);
    // The time is read before the restart, because answering No deletes the journal file.
    const QDateTime modified =
        QFileInfo(QDir(dir_.path()).filePath(Journals().constFirst())).lastModified();
    // A default-constructed QLocale copies the current default. The default holds for the whole
    // process, so it is kept here and put back after the restart, or later tests would run in
    // German.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    StartAgain(QMessageBox::No);
    QLocale::setDefault(before);
    EXPECT_TRUE(question_.contains(QStringLiteral("on %1, with unsaved text (1 line; typed)")
                                       .arg(QLocale(QLocale::German, QLocale::Germany)
                                                .toString(modified, QLocale::ShortFormat))))
        << question_.toStdString();
}

// Saved text is the file's: nothing is left to restore, and no question comes.
TEST_F(JournalWindow, SavedOrClosedTextIsNotOffered) {
    Type(QStringLiteral("kept in a file"));
    const std::string path = PathOf("saved.txt");
    ConfirmNextFileDialog(path);
    Click("ToolButton_Save");
    Crash();
    // Yes is the prepared answer, so a journal left behind would be restored and would show in the
    // text.
    StartAgain(QMessageBox::Yes);
    EXPECT_TRUE(question_.isEmpty()) << question_.toStdString();
    EXPECT_EQ(Text(), "another start");
    EXPECT_TRUE(Journals().isEmpty());

    journal_ = std::make_unique<UnsavedTextJournal>(Main(), Folder());
    Type(QStringLiteral("discarded"));
    // There is no crash or restart in this half: the journal is told to discard, and its file must
    // be gone at once.
    journal_->DiscardUnlessSessionEnded();
    EXPECT_TRUE(Journals().isEmpty());
}

TEST_F(JournalWindow, NoDeletesTheJournal) {
    Type(QStringLiteral("not wanted"));
    Crash();
    StartAgain(QMessageBox::No);
    EXPECT_FALSE(question_.isEmpty());
    EXPECT_EQ(Text(), "another start");
    EXPECT_TRUE(Journals().isEmpty());
}

TEST_F(JournalWindow, AChangedOriginFileIsReportedNotReplayed) {
    const std::string path = PathOf("origin.txt");
    WriteFileBytes(path, "original");
    Open(path);
    Type(QStringLiteral("x"));
    Crash();
    // The "x" was typed into "original". Replayed over other content, the recorded change would
    // give a text that nobody wrote.
    WriteFileBytes(path, "changed by someone else");

    StartAgain(QMessageBox::Yes);
    EXPECT_TRUE(message_.contains("which has changed or is gone since; nothing was restored"))
        << message_.toStdString();
    EXPECT_EQ(Text(), "another start");
    EXPECT_TRUE(Journals().isEmpty());
}

TEST_F(JournalWindow, AGarbageJournalIsRefusedWithAMessage) {
    // The journal file of this test is written by hand, so the running journal is let go first.
    journal_.reset();
    WriteFileBytes(PathOf("journal-1-1.journal"), "not a journal at all");
    StartAgain(QMessageBox::Yes);
    EXPECT_TRUE(message_.contains("cannot be restored")) << message_.toStdString();
    EXPECT_EQ(Text(), "another start");
}

// Changes that outgrow the text are replaced by one snapshot of it, once; restoring gives the
// same text.
TEST_F(JournalWindow, ChangesThatOutgrowTheTextStartTheJournalAfresh) {
    View().Replace(0, 0, std::string(std::size_t{2} << 20, 'a'));
    // Of the 2 MiB inserted, 1.5 MiB goes again. The text left is 512 KiB, far less than the
    // changes that led to it.
    View().Replace(0, std::size_t{3} << 19, "");
    QTest::qWait(2500);
    ASSERT_EQ(Journals().size(), 1);
    // Reads the file anew at each call, so the two checks see the journal as it stands before and
    // after the next key.
    const auto first = [this] {
        const std::string bytes = ReadFileBytes(dir_.filePath(Journals()[0]).toStdString());
        return DecodeJournal(bytes).records.at(0).kind;
    };
    EXPECT_EQ(first(), JournalRecord::Kind::Snapshot);
    Type(QStringLiteral("z"));
    QTest::qWait(1500);
    EXPECT_EQ(first(), JournalRecord::Kind::Snapshot);
    const std::string expected = Text();
    Crash();
    StartAgain(QMessageBox::Yes);
    // Comparing inside EXPECT_TRUE keeps a failure from printing half a megabyte of text twice.
    EXPECT_TRUE(Text() == expected) << "the restored text differs";
}

// A disk that fills up stops the journal, which goes rather than offer an old text later; the
// status bar says so and editing goes on.
TEST_F(JournalWindow, AFullDiskStopsTheJournalAndEditingGoesOn) {
    SmallFileSystem disk(SmallFileSystem::Kind::Tmpfs, 256);
    if (!disk.Mounted()) {
        GTEST_SKIP() << SmallFileSystem::WhyNotMounted();
    }
    journal_ = std::make_unique<UnsavedTextJournal>(Main(), disk.Path(""));
    View().Replace(0, 0, std::string(std::size_t{512} << 10, 'a'));
    QStatusBar& bar = *Main().Window().findChild<QStatusBar*>();
    // The write fails some time after the edit, so the event loop runs until the message shows,
    // for at most five seconds.
    EXPECT_TRUE(QTest::qWaitFor(
        [&bar] { return bar.currentMessage().startsWith("Unsaved text is not being kept"); },
        5000));
    EXPECT_TRUE(QDir(QString::fromStdString(disk.Path(""))).entryList(QDir::Files).isEmpty());
    Type(QStringLiteral("b"));
    EXPECT_EQ(Main().RichEdit1->GetTextLen(), (std::size_t{512} << 10) + 1);
    // The disk is a local variable and goes at the end of this test, before the fixture's members
    // do. The journal kept on it has to go first.
    journal_.reset();
}

#if !defined(_WIN32)
// Only regular files are journals: a link to an endless device and a FIFO without a writer are
// left alone, and the start goes on at once.
TEST_F(JournalWindow, WhatIsNoRegularFileIsLeftAlone) {
    const std::string device = PathOf("journal-1-1.journal");
    const std::string fifo = PathOf("journal-2-2.journal");
    ASSERT_EQ(::symlink("/dev/zero", device.c_str()), 0);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    StartAgain(QMessageBox::Yes);
    EXPECT_TRUE(question_.isEmpty()) << question_.toStdString();
    EXPECT_TRUE(message_.isEmpty()) << message_.toStdString();
    EXPECT_EQ(Text(), "another start");
    // isSymLink() looks at the link itself, so this shows that the link was not deleted.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(device)).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(fifo)));
}
#endif

// What came before a damaged record comes back, the question counts it as it comes back and says
// that the rest could not be read.
TEST_F(JournalWindow, ADamagedJournalRestoresWhatCameBeforeAndSaysSo) {
    journal_.reset();
    const std::string records[] = {
        EncodeRecord(JournalRecord::Whole(JournalRecord::Kind::Text, "")),
        EncodeRecord(JournalRecord::State(1, "")),
        EncodeRecord(JournalRecord::Insert(0, "first line\r\n")),
        EncodeRecord(JournalRecord::Insert(12, "second\r\n")),
        EncodeRecord(JournalRecord::Insert(20, "third")),
        EncodeRecord(JournalRecord::State(3, "")),
    };
    std::string journal(kJournalHeader);
    for (const std::string& record : records) {
        journal += record;
    }
    // Skips the header and three whole records, then goes 12 bytes on, into the insert of
    // "second". The insert of "first line" stays intact.
    const std::size_t damagedAt =
        kJournalHeader.size() + records[0].size() + records[1].size() + records[2].size() + 12;
    // Flipping one bit changes the byte whatever its value and leaves the length of the file as it
    // was.
    journal[damagedAt] ^= 0x20;
    WriteFileBytes(PathOf("journal-1-1.journal"), journal);

    StartAgain(QMessageBox::Yes);
    // "first line\r\n" counts as two lines, the second one empty. An undamaged journal would have
    // given three.
    EXPECT_TRUE(question_.contains("(2 lines; typed)")) << question_.toStdString();
    EXPECT_TRUE(notice_.startsWith("Part of the unsaved text could not be read back"))
        << notice_.toStdString();
    EXPECT_EQ(Text(), "first line\r\n");
}

// A journal that cannot be made is said once in the status bar; editing goes on.
TEST_F(JournalWindow, AJournalThatCannotBeKeptIsSaidAndEditingGoesOn) {
    journal_ = std::make_unique<UnsavedTextJournal>(Main(), PathOf("no/such/folder"));
    // The folder does not exist, so the message is there as soon as the journal is constructed,
    // without waiting for an edit.
    EXPECT_TRUE(Main().Window().findChild<QStatusBar*>()->currentMessage().startsWith(
        "Unsaved text is not being kept"));
    Type(QStringLiteral("still typed"));
    EXPECT_EQ(Text(), "still typed");
}

} // namespace
