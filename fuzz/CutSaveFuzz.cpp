// A save that writes a file in place, cut off at any byte as a killed program is: either the file
// holds the whole new content, or its old content is kept and can be put back.
// Input: two choices of where the write is cut, one of where the old content ends, then the
// old content and the new text.

#include "Fuzzing.h"
#include "files/InPlaceWrite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <string>

namespace {

// Nothing in a save catches it: it leaves the files as the program's end would.
struct Killed {};

// A file in memory whose writes stop for good after a number of bytes.
class CutFile : public RawFile {
public:
    CutFile(std::string bytes, std::size_t cutAfter)
        : bytes_(std::move(bytes))
        , cutAfter_(cutAfter) {}

    bool Rewind() override {
        position_ = 0;
        return true;
    }
    long long Read(char* block, std::size_t size) override {
        const std::size_t n = bytes_.copy(block, size, std::min(position_, bytes_.size()));
        position_ += n;
        return static_cast<long long>(n);
    }
    bool Write(std::string_view bytes) override {
        const std::size_t allowed = std::min(bytes.size(), cutAfter_ - written_);
        bytes_.replace(position_,
                       std::min(allowed, bytes_.size() - std::min(position_, bytes_.size())),
                       bytes.substr(0, allowed));
        position_ += allowed;
        written_ += allowed;
        if (allowed < bytes.size()) {
            throw Killed{};
        }
        return true;
    }
    bool EndHere() override {
        bytes_.resize(position_);
        return true;
    }
    bool Sync() override { return true; }
    std::string LastError() const override { return "cut"; }

    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
    std::size_t cutAfter_;
    std::size_t written_ = 0;
    std::size_t position_ = 0;
};

std::string Written(const FileContent& content) {
    std::string bytes;
    content.WriteInPieces([&bytes](std::string_view piece) {
        bytes += piece;
        return true;
    });
    return bytes;
}

std::string ReadAll(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QTemporaryDir folder;
    const std::string keptCopy = QDir(folder.path()).filePath("kept.old").toStdString();
    FuzzInput input(data, size);
    const std::size_t cut = input.Choice() | (std::size_t{input.Choice()} << 8);
    const std::size_t oldSize = input.Choice() * input.Rest().size() / 255;
    const std::string old(input.Take(oldSize));
    const std::string_view text = input.Rest();

    const std::string path = "in memory";
    const SaveProgress untold;
    const FileContent content(path, text, FileEncoding::Bytes, untold);
    const std::string fresh = Written(content);
    CutFile file(old, cut % (fresh.size() + 1));
    try {
        WriteInPlace(path, file, content, keptCopy);
        Require(file.Bytes() == fresh, "a save that ran to its end wrote the new content");
        Require(!QFile::exists(QString::fromStdString(keptCopy)), "no copy left after a save");
        return 0;
    } catch (const Killed&) {
    }
    Require(ReadAll(keptCopy) == old, "the old content kept while the file was cut");
    // The next start, with the file as the cut left it.
    CutFile torn(file.Bytes(), SIZE_MAX);
    PutBack(keptCopy, path, torn);
    Require(torn.Bytes() == old, "the old content put back");
    Require(!QFile::exists(QString::fromStdString(keptCopy)), "no copy left once put back");
    return 0;
}
