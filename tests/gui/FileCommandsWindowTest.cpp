/*
 * Drives the main window's open and save commands through a shortcut, tool buttons and menu items,
 * then compares the editor text, the remembered file name and the bytes on disk. The answer to a
 * modal dialog is set up before the command that shows it, because the command does not return to
 * the test while the dialog is open. Where a box follows the file dialog, both answers are set up
 * first.
 */
#include "FileBytes.h"
#include "FileDialogAnswer.h"
#include "MainWindowFixture.h"
#include "ModalAnswer.h"

#include <QComboBox>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#if defined(_WIN32)
#include "files/SystemMessage.h"
#endif

namespace {

class FileCommands : public MainWindowFixture {
protected:
    std::string PathOf(const QString& name) const { return dir_.filePath(name).toStdString(); }

    // Made afresh with the fixture for each test and removed with its contents afterwards, so no
    // test sees another's files.
    QTemporaryDir dir_;
};

TEST_F(FileCommands, OpenThenSaveStartsWithThatPathAndOverwritesIt) {
    const std::string path = PathOf("notes.txt");
    // The mixed line ends are deliberate: the lone \n must arrive in the editor as \r\n, while the
    // existing \r\n must not be doubled.
    WriteFileBytes(path, "line one\nline two\r\nend");
    ConfirmNextFileDialog(path);
    QTest::keyClick(&EditorWidget(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(Text(), "line one\r\nline two\r\nend");
    EXPECT_EQ(Main().CurrentFileName, path);

    // Changes the text so that saved bytes can be told from opened ones: "line one" becomes "yvar
    // bar".
    Click("ToolButton_Rot13");
    QString startedWith;
    ConfirmNextFileDialog(PathOf("copy.txt"), &startedWith);
    Click("ToolButton_Save");
    EXPECT_EQ(startedWith.toStdString(), path);
    EXPECT_EQ(ReadFileBytes(PathOf("copy.txt")), "yvar bar\r\nyvar gjb\r\nraq");
    // Saving under another name leaves the opened file as it was, down to its lone \n.
    EXPECT_EQ(ReadFileBytes(path), "line one\nline two\r\nend");

    startedWith.clear();
    // The dialog must again start with the opened path, although copy.txt was saved in between.
    ConfirmNextFileDialog(path, &startedWith);
    Click("ToolButton_Save");
    EXPECT_EQ(startedWith.toStdString(), path) << "not the name saved under before";
    EXPECT_EQ(ReadFileBytes(path), "yvar bar\r\nyvar gjb\r\nraq");
}

TEST_F(FileCommands, SaveAddsTheDefaultExtensionAndKeepsTheOpenedName) {
    SetText("typed");
    ConfirmNextFileDialog(PathOf("plain"));
    MenuItem("ActionSave1").trigger();
    EXPECT_EQ(ReadFileBytes(PathOf("plain.txt")), "typed");
    EXPECT_TRUE(Main().CurrentFileName.empty());

    QString startedWith;
    ConfirmNextFileDialog(PathOf("other.txt"), &startedWith);
    MenuItem("ActionSave1").trigger();
    // A save does not become the name offered next. Only the ending is checked, as the test does
    // not fix what the dialog starts with instead.
    EXPECT_FALSE(startedWith.endsWith("plain.txt")) << startedWith.toStdString();
}

// Open adds the default extension only when no file has the name as typed.
TEST_F(FileCommands, OpenTakesATypedNameAsItStandsWhenSuchAFileExists) {
    WriteFileBytes(PathOf("README"), "read me");
    WriteFileBytes(PathOf("notes.txt"), "notes");
    const std::pair<const char*, const char*> cases[] = {
        {"README", "read me"},
        {"notes", "notes"},
    };
    for (const auto& [typed, text] : cases) {
        ConfirmNextFileDialog(PathOf(typed));
        MenuItem("ActionOpen1").trigger();
        EXPECT_EQ(Text(), text) << typed;
    }
    // The remembered name is the file really opened, with the added extension, not "notes" as
    // typed.
    EXPECT_EQ(Main().CurrentFileName, PathOf("notes.txt"));
}

TEST_F(FileCommands, CancelledOpenOnlyReleasesWordWrap) {
    SetText("kept");
    Click("ToolButton_WordWrap");
    // Without wrap on at this point, the later checks that it is off would pass without proving
    // anything.
    ASSERT_TRUE(Main().RichEdit1->WordWrap());
    CancelNextFileDialog();
    Click("ToolButton_Open");
    EXPECT_EQ(Text(), "kept");
    EXPECT_FALSE(Main().ToolButton_WordWrap->Down());
    EXPECT_FALSE(Main().RichEdit1->WordWrap());
    EXPECT_TRUE(Main().CurrentFileName.empty());
}

// The kinds of file read as the window's description words them, each pattern once, and still
// pick the files they name.
TEST_F(FileCommands, FileKindsShowTheirDescriptionAndSelectByPattern) {
    WriteFileBytes(PathOf("notes.txt"), "a");
    WriteFileBytes(PathOf("notes.md"), "b");
    for (const char* button : {"ToolButton_Open", "ToolButton_Save"}) {
        QStringList kinds;
        QStringList listed;
        // Runs while Click below is still waiting on the dialog, so the lists captured by
        // reference are filled before they are compared.
        AnswerNextModal<QFileDialog>([&](QFileDialog& dialog) {
            dialog.setDirectory(dir_.path());
            const auto* box = dialog.findChild<QComboBox*>("fileTypeCombo");
            for (int i = 0; box != nullptr && i < box->count(); ++i) {
                kinds << box->itemText(i);
            }
            const auto* view = dialog.findChild<QListView*>("listView");
            const QAbstractItemModel* files = view->model();
            // The folder is read in the background.
            EXPECT_TRUE(QTest::qWaitFor([&] { return files->rowCount(view->rootIndex()) > 0; }));
            const QModelIndex folder = view->rootIndex();
            for (int row = 0; row < files->rowCount(folder); ++row) {
                listed << files->index(row, 0, folder).data().toString();
            }
            // Ends the dialog without a choice, so neither button goes on to read or write a file.
            dialog.reject();
        });
        Click(button);
        EXPECT_EQ(kinds, QStringList({"Text Files(*.txt)", "All Files(*.*)"})) << button;
        // With notes.md also in the folder, its absence shows that the first kind is the one in
        // force and filters by its pattern.
        EXPECT_EQ(listed, QStringList({"notes.txt"})) << button;
    }
}

TEST_F(FileCommands, MissingFileShowsTheErrorBoxAndChangesNothing) {
    SetText("kept");
    const std::string missing = PathOf("missing.txt");
    ConfirmNextFileDialog(missing);
    QString caption;
    QString message;
    AnswerNextModal<QMessageBox>([&](QMessageBox& box) {
        caption = box.windowTitle();
        message = box.text();
        EXPECT_EQ(box.icon(), QMessageBox::Critical);
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        box.accept();
    });
    MenuItem("ActionOpen1").trigger();
    EXPECT_EQ(caption, Application->Title());
#if defined(_WIN32)
    const std::string reason = SystemMessage(2); // ERROR_FILE_NOT_FOUND, in the system's words
#else
    const std::string reason = "No such file or directory.";
#endif
    EXPECT_EQ(message.toStdString(), "Cannot open file " + missing + ": " + reason);
    EXPECT_EQ(Text(), "kept");
    EXPECT_TRUE(Main().CurrentFileName.empty());

    // The error must leave the editor usable: ROT13 turns the kept text "kept" into "xrcg".
    Click("ToolButton_Rot13");
    EXPECT_EQ(Text(), "xrcg") << "the program goes on";
}

// Anything but a regular file is refused at once, the text kept; a FIFO without a writer would
// otherwise hold the program until one came.
TEST_F(FileCommands, OpeningASpecialFileIsRefusedAtOnce) {
#if defined(_WIN32)
    GTEST_SKIP() << "Windows has no FIFOs or /dev";
#else
    const std::string fifo = PathOf("fifo");
    // Stops the test on failure, since a path that does not exist would bring up a different
    // message.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The devices fail differently if read: /dev/null would give an empty text and /dev/zero never
    // ends.
    for (const std::string& path : {fifo, std::string("/dev/null"), std::string("/dev/zero")}) {
        // Set anew for each path, so that a text lost in one round cannot affect the next.
        SetText("kept");
        ConfirmNextFileDialog(path);
        QString message;
        AnswerNextModal<QMessageBox>([&](QMessageBox& box) {
            message = box.text();
            box.accept();
        });
        MenuItem("ActionOpen1").trigger();
        EXPECT_EQ(message.toStdString(), "Cannot open file " + path + ": not a regular file.");
        EXPECT_EQ(Text(), "kept");
    }
#endif
}

} // namespace
