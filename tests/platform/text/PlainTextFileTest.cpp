/*
 * Checks loading and saving of plain text against real files in a folder made for each test.
 * Loading measures a file first and then hands its text over in blocks, with every line break
 * turned into CR LF; saving writes the text's bytes as they are. The failure tests compare the
 * exception type and the message, then look at what is left on disk: the old content, the mode and
 * the number of entries in the folder.
 */
#include "text/PlainTextFile.h"

#include "FileBytes.h"
#include "errors/Exceptions.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class PlainTextFile : public testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time out of each other's
        // files. A folder left by an earlier run under the same name is emptied first.
        dir_ = fs::temp_directory_path() /
               ("quirlpad-files-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Removal needs write and search permission on the folder, so the owner's rights are given
        // back first.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // Counts direct entries only, links and folders included, which is how a leftover temporary
    // file would show up.
    std::size_t EntriesInDir() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
    }

    fs::path dir_;
};

// Passes only if the call throws Error, or a type derived from it, with exactly this message.
// Another exception type is not caught here and fails the test through GoogleTest.
template <typename Error, typename Call> void ExpectError(Call call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "no error, expected: " << message;
    } catch (const Error& error) {
        EXPECT_EQ(error.Message(), message);
    }
}

// Measure comes before ReadAll, which holds the file against what was measured. The blocks are
// joined in the order they come.
std::string LoadPlainTextFile(const std::string& path) {
    PlainTextReader reader(path);
    reader.Measure();
    std::string text;
    reader.ReadAll([&text](std::string_view block) { text += block; });
    return text;
}

std::string EveryByteValue() {
    std::string bytes;
    for (int b = 0; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    return bytes;
}

// Each case goes through load, save and load again. The second load must find nothing more to
// convert: a CR LF stays one break and is not doubled.
TEST_F(PlainTextFile, OpenAndSaveAgainKeepsEveryByteButLineBreaks) {
    struct Case {
        const char* name;
        std::string file;
        std::string text;
    };
    std::string everyByteAsText = EveryByteValue();
    // The four bytes 0x0A to 0x0D become six, so 256 bytes of file give 258 bytes of text.
    everyByteAsText.replace(0x0a, 4, "\r\n\x0b\x0c\r\n"); // lone LF and lone CR become CR LF
    const Case cases[] = {
        {"every byte value", EveryByteValue(), everyByteAsText},
        {"invalid UTF-8", "\xc3\x28 \xa0\xa1 \xf0\x28\x8c\xbc\r\n\xff",
         "\xc3\x28 \xa0\xa1 \xf0\x28\x8c\xbc\r\n\xff"},
        {"no final line break", "one\ntwo", "one\r\ntwo"},
        {"zero bytes", "", ""},
        {"mixed breaks", "a\r\nb\nc\rd", "a\r\nb\r\nc\r\nd"},
    };
    for (const Case& c : cases) {
        WriteFileBytes(Path("in.txt"), c.file);
        const std::string text = LoadPlainTextFile(Path("in.txt"));
        EXPECT_EQ(text, c.text) << c.name;
        SavePlainTextFile(Path("out.txt"), text);
        EXPECT_EQ(ReadFileBytes(Path("out.txt")), c.text) << c.name;
        EXPECT_EQ(LoadPlainTextFile(Path("out.txt")), c.text) << c.name << ": not stable";
    }
}

TEST_F(PlainTextFile, LoadReadsFilesLargerThanOneBlock) {
    std::string file;
    // Even lines end in CR LF and odd ones in a lone LF, so both kinds are met all through the 3
    // MB.
    for (int line = 0; file.size() < 3u << 20; ++line) {
        file += "line " + std::to_string(line) + (line % 2 ? "\n" : "\r\n");
    }
    WriteFileBytes(Path("big.txt"), file);
    const std::string text = LoadPlainTextFile(Path("big.txt"));
    // The measured size is that of the converted text, not of the file: each lone LF adds one
    // byte.
    const PlainTextReader::TextShape shape = PlainTextReader(Path("big.txt")).Measure();
    EXPECT_EQ(shape.size, text.size());
    EXPECT_TRUE(shape.utf8);
    std::string expected;
    // Building up to the loaded size makes the loop end whatever was loaded; a wrong text then
    // fails the comparison below.
    for (int line = 0; expected.size() < text.size(); ++line) {
        expected += "line " + std::to_string(line) + "\r\n";
    }
    EXPECT_EQ(text, expected);
}

// Only regular files open, and refusing never waits: a FIFO without a writer would block a
// plain open until one came.
TEST_F(PlainTextFile, LoadRefusesAnythingButARegularFileAtOnce) {
    fs::create_directory(Path("folder"));
    fs::create_symlink(Path("nowhere"), Path("dangling"));
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Zeroed, so that the path copied in below without its terminator still ends in NUL.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = Path("socket");
    // Strictly less, to leave room for that NUL. A long temporary folder name would fail here
    // rather than bind a cut-off path.
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    // /dev/zero would never reach an end if it were read, and the dangling link names a file that
    // does not exist.
    for (const std::string& path :
         {Path("missing.txt"), Path("folder"), Path("dangling"), Path("fifo"), socketPath,
          std::string("/dev/null"), std::string("/dev/zero")}) {
        ExpectError<EFOpenError>([&] { LoadPlainTextFile(path); }, "Cannot open file " + path);
    }
    ::close(sock);
}

TEST_F(PlainTextFile, LoadTakesANameAsItsExactBytes) {
    // The name holds a byte that is not valid UTF-8 and a line break, both allowed in a Linux file
    // name. Any conversion to text and back could lose them.
    const std::string name = Path("x\xffy\nz.txt");
    WriteFileBytes(name, "bytes");
    EXPECT_EQ(LoadPlainTextFile(name), "bytes");
}

// What a file that never ends meets, with a limit small enough for a test.
TEST_F(PlainTextFile, LoadStopsAtItsLimitAndNamesTheFile) {
    WriteFileBytes(Path("long.txt"), std::string(3 << 20, 'x'));
    // The limit is 1 MB and the file 3 MB, so measuring already fails and no text is handed over.
    PlainTextReader reader(Path("long.txt"), 1 << 20);
    ExpectError<EReadError>([&] { reader.Measure(); }, "Cannot read file " + Path("long.txt") +
                                                           ": larger than this machine's memory");
}

TEST_F(PlainTextFile, LoadNoticesAFileThatChangedSinceItWasMeasured) {
    // The file is measured at 2 MB, then shrinks to 10 bytes in one case and grows to 3 MB in the
    // other.
    for (const std::string& changed : {std::string(10, 'y'), std::string(3 << 20, 'z')}) {
        WriteFileBytes(Path("moving.txt"), std::string(2 << 20, 'x'));
        PlainTextReader reader(Path("moving.txt"));
        reader.Measure();
        WriteFileBytes(Path("moving.txt"), changed);
        ExpectError<EReadError>([&] { reader.ReadAll([](std::string_view) {}); },
                                "Cannot read file " + Path("moving.txt") +
                                    ": the file changed while it was read");
    }
}

TEST_F(PlainTextFile, SaveReplacesWithoutAskingKeepingModeAndLink) {
    // The old text is the longer one, so any tail of it left behind would show in the comparison.
    WriteFileBytes(Path("target.txt"), "old and longer than the new text");
    fs::permissions(Path("target.txt"), fs::perms(0640));
    fs::create_symlink(Path("target.txt"), Path("link.txt"));

    SavePlainTextFile(Path("link.txt"), "new");

    EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
    EXPECT_EQ(ReadFileBytes(Path("target.txt")), "new");
    EXPECT_EQ(fs::status(Path("target.txt")).permissions() & fs::perms::all, fs::perms(0640));
    // The two are the target and the link to it; a temporary file would make three.
    EXPECT_EQ(EntriesInDir(), 2u) << "nothing may be left beside the file";
}

TEST_F(PlainTextFile, SaveFailsWithTheFileNameWhenItCannotCreate) {
    WriteFileBytes(Path("plain-file"), "x");
    WriteFileBytes(Path("read-only.txt"), "keep me");
    fs::permissions(Path("read-only.txt"), fs::perms(0444));
    fs::create_directory(Path("folder"));
    // Four ways to fail: the parent folder is missing, the parent is a file, the target is
    // read-only, the target is a folder.
    for (const std::string name :
         {"missing-folder/a.txt", "plain-file/a.txt", "read-only.txt", "folder"}) {
        ExpectError<EFCreateError>([&] { SavePlainTextFile(Path(name), "text"); },
                                   "Cannot create file " + Path(name));
    }
    EXPECT_EQ(ReadFileBytes(Path("read-only.txt")), "keep me");
    // Only the three entries made above: the failed saves neither created the missing folder nor
    // left a file.
    EXPECT_EQ(EntriesInDir(), 3u);
}

// The file size limit makes the write itself fail, for root as for anyone.
TEST_F(PlainTextFile, FailedWriteKeepsTheOldFileAndLeavesNothingBehind) {
    WriteFileBytes(Path("doc.txt"), "the old content");
    const std::string big(1 << 20, 'x');

    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write return an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    // Only the soft limit is lowered, since an unprivileged process could not raise the hard one
    // again. The text of 1 MB is far beyond 4096 bytes.
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
    try {
        SavePlainTextFile(Path("doc.txt"), big);
        ADD_FAILURE() << "no error";
    } catch (const EWriteError& error) {
        // Searching backwards from position 0 can match only at the start, so this tests a prefix;
        // the reason after the colon is left open.
        EXPECT_EQ(error.Message().rfind(
                      "Failed to Save Stream: cannot write " + Path("doc.txt") + ": ", 0),
                  0u)
            << error.Message();
    }
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(ReadFileBytes(Path("doc.txt")), "the old content");
    EXPECT_EQ(EntriesInDir(), 1u);
}

} // namespace
