/*
 * Exercises the journal on a real disk: records handed to a JournalWriter must turn up in its
 * file, and a journal left behind must be found by AbandonedJournal once its writer is gone. The
 * writer works in the background, so the tests poll the file or the failure flag instead of
 * expecting a result right after a call. Destroying the writer ends its hold on the journal, and
 * scopes mark that moment.
 */
#include "journal/JournalWriter.h"

#include "FileBytes.h"
#include "SmallFileSystem.h"
#include "journal/JournalFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

using Kind = JournalRecord::Kind;
using namespace std::chrono_literals;

// Polls, since the writer works on its own time; gives up after a few seconds.
template <typename Probe> bool Soon(Probe probe) {
    for (auto deadline = std::chrono::steady_clock::now() + 5s;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(20ms)) {
        if (probe()) {
            return true;
        }
    }
    // One last look after the deadline, so that work finished during the final sleep still counts.
    return probe();
}

std::vector<JournalRecord> RecordsIn(const std::string& path) {
    return DecodeJournal(ReadFileBytes(path)).records;
}

class JournalWriting : public testing::Test {
protected:
    std::string Folder() const { return dir_.path().toStdString(); }
    QTemporaryDir dir_;
};

TEST_F(JournalWriting, RecordsReachTheFileOnTheirOwnAndAFreshStartReplacesThem) {
    JournalWriter writer(Folder());
    const std::vector<JournalRecord> first = {JournalRecord::Whole(Kind::Text, "start"),
                                              JournalRecord::Insert(5, "!")};
    for (const JournalRecord& record : first) {
        writer.Append(record);
    }
    EXPECT_TRUE(Soon([&] { return RecordsIn(writer.Path()) == first; }));
#if !defined(_WIN32) // where the user's own folder keeps it private
    struct stat status {};
    ASSERT_EQ(::stat(writer.Path().c_str(), &status), 0);
    // The mask leaves the permission bits; 0600 lets the owner read and write and gives nobody
    // else access.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
#endif

    const std::vector<JournalRecord> fresh = {JournalRecord::Whole(Kind::Snapshot, "start!")};
    writer.StartAfresh(fresh);
    // Appended without waiting for the fresh start to reach the disk: the two must still take
    // effect in the order of the calls, with none of the first records left.
    writer.Append(JournalRecord::Delete(0, 1));
    std::vector<JournalRecord> expected = fresh;
    expected.push_back(JournalRecord::Delete(0, 1));
    EXPECT_TRUE(Soon([&] { return RecordsIn(writer.Path()) == expected; }));
    EXPECT_FALSE(writer.Failed());
}

// A running program's journal is never taken by another; once it ended, one other takes it, and
// holds it while it looks.
TEST_F(JournalWriting, OnlyAJournalNoProgramHoldsIsAbandoned) {
    std::string path;
    {
        JournalWriter writer(Folder());
        writer.Append(JournalRecord::Insert(0, "x"));
        path = writer.Path();
        EXPECT_TRUE(AbandonedJournal::In(Folder()).empty());
    }
    std::vector<AbandonedJournal> found = AbandonedJournal::In(Folder());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].Path(), path);
    EXPECT_EQ(DecodeJournal(found[0].Bytes()).records.size(), 1u) << "what waited was written";
    // The entries in found still hold the journal, so a second search must pass it over.
    EXPECT_TRUE(AbandonedJournal::In(Folder()).empty()) << "taken twice";
    found[0].Remove();
    // Lets go of the journal before the last search; while held it would be passed over even if
    // its file were still there.
    found.clear();
    EXPECT_TRUE(AbandonedJournal::In(Folder()).empty());
}

TEST_F(JournalWriting, DiscardedJournalIsGone) {
    JournalWriter writer(Folder());
    writer.Append(JournalRecord::Insert(0, "x"));
    writer.Discard();
    EXPECT_TRUE(QDir(dir_.path()).isEmpty());
}

// A full disk stops the journal, says so, and costs the caller nothing.
TEST(JournalOnAFullDisk, StopsAndSaysSo) {
    SmallFileSystem disk(SmallFileSystem::Kind::Tmpfs, 256);
    if (!disk.Mounted()) {
        GTEST_SKIP() << SmallFileSystem::WhyNotMounted();
    }
    const std::string folder = disk.Path("");
    JournalWriter writer(folder);
    // 512 << 10 is 524288 bytes in a single record, meant to be more than the small disk can take.
    writer.Append(JournalRecord::Insert(0, std::string(512 << 10, 'x')));
    EXPECT_TRUE(Soon([&] { return writer.Failed(); }));
    // Appending after the failure must simply return; an exception here would fail the test.
    writer.Append(JournalRecord::Insert(0, "more"));
}

} // namespace
