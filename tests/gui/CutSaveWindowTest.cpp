#include "FileBytes.h"
#include "FileDialogAnswer.h"
#include "JournalWindowFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <csignal>
#include <string>
#include <unistd.h>

// A save killed as `kill -9` kills, at chosen bytes of what it writes, in a process of its own:
// the next start gives back the text the user had and the file's old content, or, where the save
// was done, offers nothing.

namespace {

std::string Rot13(std::string text) {
    for (char& c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            const char base = c >= 'a' ? 'a' : 'A';
            c = static_cast<char>(base + (c - base + 13) % 26);
        }
    }
    return text;
}

std::string OldText() {
    std::string text;
    for (int line = 0; line < 20000; ++line) {
        text += "Line " + std::to_string(line) + " of the old text\r\n";
    }
    return text;
}

class CutSave : public JournalWindow {
protected:
    // Runs the save in a process of its own, killed once `cutAfter` bytes went into the file's
    // folder, or right after the save when `killAfterSave`.
    bool SaveKilled(const std::string& path, std::size_t cutAfter, bool killAfterSave) {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_PRELOAD", QUIRLPAD_CUT_WRITES);
        // The preloaded library comes before the sanitizer's runtime.
        environment.insert("ASAN_OPTIONS", "verify_asan_link_order=0");
        environment.insert("QUIRLPAD_CUT_FOLDER", QFileInfo(files_.path()).canonicalFilePath());
        environment.insert("QUIRLPAD_CUT_AFTER", QString::number(cutAfter));
        environment.insert("QUIRLPAD_CUT_FILE", QString::fromStdString(path));
        environment.insert("QUIRLPAD_CUT_JOURNALS", QString::fromStdString(Folder()));
        environment.insert("XDG_CACHE_HOME", cache_.path());
        if (killAfterSave) {
            environment.insert("QUIRLPAD_KILL_AFTER_SAVE", "1");
        }
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_also_run_disabled_tests",
                     "--gtest_filter=CutSave.DISABLED_OpenRotateAndSave"});
        EXPECT_TRUE(child.waitForFinished(120'000));
        return child.exitStatus() == QProcess::CrashExit;
    }

    // The question after a cut-off save is answered by restoring both; the usual one with Yes.
    void StartAgainRestoringAll() {
        StartAgain([](QMessageBox& box) -> QAbstractButton* {
            const QList<QAbstractButton*> buttons = box.buttons();
            const auto both = std::find_if(buttons.begin(), buttons.end(), [](auto* button) {
                return button->text() == "Restore &Both";
            });
            return both != buttons.end() ? *both : box.button(QMessageBox::Yes);
        });
    }

    QStringList KeptCopies() const {
        return QDir(dir_.path()).entryList({QStringLiteral("*.old")}, QDir::Files);
    }

    QTemporaryDir files_;
    QTemporaryDir cache_;
};

// What each cut point runs in its own process.
TEST_F(CutSave, DISABLED_OpenRotateAndSave) {
    const std::string path = qEnvironmentVariable("QUIRLPAD_CUT_FILE").toStdString();
    ASSERT_FALSE(path.empty());
    journal_ = std::make_unique<UnsavedTextJournal>(
        Main(), qEnvironmentVariable("QUIRLPAD_CUT_JOURNALS").toStdString());
    Open(path);
    Click("ToolButton_Rot13");
    ConfirmNextFileDialog(path);
    Click("ToolButton_Save");
    if (qEnvironmentVariableIsSet("QUIRLPAD_KILL_AFTER_SAVE")) {
        std::raise(SIGKILL);
    }
}

TEST_F(CutSave, AKilledSaveLosesNeitherTheTextNorTheOldFile) {
    const std::string old = OldText();
    const std::string rotated = Rot13(old);
    constexpr std::size_t kWhole = SIZE_MAX;
    struct Case {
        const char* name;
        bool secondName; // so the save writes the file in place
        std::size_t cutAfter;
        bool killAfterSave;
        bool cutOff; // the file may be torn: the question offers the old content too
    };
    const Case cases[] = {
        {"in place, before its first byte", true, 0, false, true},
        {"in place, after one byte", true, 1, false, true},
        {"in place, half-way", true, old.size() / 2, false, true},
        // The last bytes that differ: "t\r\n" ends both.
        {"in place, short of its last letter", true, old.size() - 3, false, true},
        {"in place, right after the save", true, kWhole, true, false},
        {"a new file, half-way", false, old.size() / 2, false, false},
        {"a new file, right after the save", false, kWhole, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = files_.filePath("f.txt").toStdString();
        const std::string link = files_.filePath("link.txt").toStdString();
        QFile::remove(QString::fromStdString(link));
        WriteFileBytes(path, old);
        if (c.secondName) {
            ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);
        }
        EXPECT_TRUE(SaveKilled(path, c.cutAfter, c.killAfterSave)) << "the save was killed";
        const bool done = c.killAfterSave;
        if (c.cutOff) {
            EXPECT_EQ(KeptCopies().size(), 1) << "the old content kept beside the journal";
        }

        StartAgainRestoringAll();
        EXPECT_TRUE(message_.isEmpty()) << message_.toStdString();
        if (done) {
            EXPECT_TRUE(question_.isEmpty())
                << "the text is in its file: " << question_.toStdString();
            EXPECT_TRUE(ReadFileBytes(path) == rotated) << "the new content";
        } else {
            EXPECT_EQ(question_.contains("before the save was finished"), c.cutOff)
                << question_.toStdString();
            EXPECT_TRUE(Text() == rotated) << "the text the user had";
            EXPECT_TRUE(ReadFileBytes(path) == old) << "the old content";
        }
        EXPECT_TRUE(KeptCopies().isEmpty());
        EXPECT_EQ(Journals().size(), 1) << "only this start's own";
    }
}

} // namespace
