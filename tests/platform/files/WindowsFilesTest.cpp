// What saving and opening meet on Windows alone: names no 8-bit code page holds, paths past
// MAX_PATH, a read-only file, a file another program holds, hard links.
#include "files/WindowsFiles.h"

#include "FileBytes.h"
#include "errors/Exceptions.h"
#include "files/FileStamp.h"
#include "files/PlainTextFile.h"
#include "files/PlainTextSave.h"

#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class WindowsFiles : public testing::Test {
protected:
    std::string Path(const std::string& name) const {
        return folder_.path().toStdString() + "/" + name;
    }

    std::size_t EntriesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(NativePath(folder_.path().toStdString())), {}));
    }

    QTemporaryDir folder_;
};

std::string Load(const std::string& path) {
    PlainTextReader reader(path);
    reader.Measure();
    std::string text;
    reader.ReadAll([&text](std::string_view block) { text += block; });
    return text;
}

template <typename Error> std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& error) {
        return error.Message();
    }
    return "no error";
}

TEST_F(WindowsFiles, NamesNoCodePageHoldsAndPathsPastMaxPathOpenAndSave) {
    std::string deep = Path("");
    while (deep.size() < 300) {
        deep += std::string(40, 'd') + "/";
        fs::create_directory(NativePath(deep));
    }
    const std::string cases[] = {
        Path("\xe6\x97\xa5\xe6\x9c\xac-\xc3\xbc-\xe2\x82\xac-\xce\xa9.txt"), // 日本-ü-€-Ω
        deep + "long.txt",
    };
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        SavePlainTextFile(path, "first\r\n");
        SavePlainTextFile(path, "second\r\n");
        EXPECT_EQ(ReadFileBytes(path), "second\r\n");
        EXPECT_EQ(Load(path), "second\r\n");
    }
}

// The system refuses in its own words, and the old file stays whole with nothing beside it.
TEST_F(WindowsFiles, AReadOnlyFileOrOneHeldElsewhereIsRefusedAndKept) {
    WriteFileBytes(Path("read-only.txt"), "keep me");
    ASSERT_TRUE(
        ::SetFileAttributesW(WidePath(Path("read-only.txt")).c_str(), FILE_ATTRIBUTE_READONLY));
    WriteFileBytes(Path("held.txt"), "keep me");
    const FileHandle held(::CreateFileW(WidePath(Path("held.txt")).c_str(), GENERIC_READ, 0,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held.Valid());

    const std::pair<std::string, unsigned long> cases[] = {
        {"read-only.txt", ERROR_ACCESS_DENIED},
        {"held.txt", ERROR_SHARING_VIOLATION},
    };
    for (const auto& [name, error] : cases) {
        EXPECT_EQ(MessageOf<EFCreateError>([&] { SavePlainTextFile(Path(name), "new"); }),
                  "Cannot create file " + Path(name) + ": " + SystemMessage(error));
    }
    EXPECT_EQ(ReadFileBytes(Path("read-only.txt")), "keep me");
    EXPECT_EQ(EntriesInFolder(), 2u) << "nothing may be left beside the files";
    ::SetFileAttributesW(WidePath(Path("read-only.txt")).c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A file with a second name is written in place, so both names show the new text; a file with
// one name gets a new file in its place, which is another file.
TEST_F(WindowsFiles, HardLinksAreKeptAndIdentityFollowsTheFile) {
    WriteFileBytes(Path("linked.txt"), "old");
    fs::create_hard_link(NativePath(Path("linked.txt")), NativePath(Path("other-name.txt")));
    WriteFileBytes(Path("alone.txt"), "old");
    const auto sameFile = [this](const char* a, const char* b) {
        return FileStamp::Of(Path(a))->SameFileAs(*FileStamp::Of(Path(b)));
    };
    const auto alone = FileStamp::Of(Path("alone.txt"));
    ASSERT_TRUE(alone.has_value());
    EXPECT_TRUE(sameFile("linked.txt", "other-name.txt"));
    EXPECT_FALSE(sameFile("linked.txt", "alone.txt"));

    SavePlainTextFile(Path("linked.txt"), "new");
    SavePlainTextFile(Path("alone.txt"), "new");

    EXPECT_EQ(ReadFileBytes(Path("other-name.txt")), "new");
    EXPECT_TRUE(sameFile("linked.txt", "other-name.txt"));
    EXPECT_FALSE(FileStamp::Of(Path("alone.txt"))->SameFileAs(*alone))
        << "a new file took its place";
    EXPECT_EQ(ReadFileBytes(Path("alone.txt")), "new");
    EXPECT_EQ(EntriesInFolder(), 3u);
}

} // namespace
