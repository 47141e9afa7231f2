/*
 * Reads a file block by block with its line breaks normalized, and saves a text whole. Measure and
 * ReadAll each make a full pass through ReadBlocks with a fresh normalizer, so they can run in
 * either order and more than once. Failures are raised as exceptions.
 */
#include "PlainTextFile.h"

#include "LineBreakNormalizer.h"
#include "Utf8.h"
#include "errors/Exceptions.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

namespace {

constexpr qint64 kBlockSize = 1 << 20;

// Without any write bit the file is read-only, even to a user the system would let write it.
bool IsReadOnly(const QFileInfo& info) {
    constexpr auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || (info.permissions() & anyWrite) == 0;
}

} // namespace

PlainTextReader::PlainTextReader(const std::string& path)
    : file_(QFile::decodeName(path.c_str())) {
    if (!file_.open(QIODevice::ReadOnly)) {
        throw EFOpenError(path);
    }
}

PlainTextReader::TextShape PlainTextReader::Measure() {
    std::size_t size = 0;
    // Kept for the whole pass, like the checker: a CR LF pair or a UTF-8 character may be split
    // between two blocks.
    LineBreakNormalizer normalizer;
    Utf8Checker utf8;
    ReadBlocks([&](const char* block, std::size_t n) {
        size += normalizer.Measure(block, n);
        utf8.Feed({block, n});
    });
    return {size, utf8.Valid()};
}

void PlainTextReader::ReadAll(const std::function<void(std::string_view text)>& consume) {
    std::string text;
    LineBreakNormalizer normalizer;
    ReadBlocks([&](const char* block, std::size_t n) {
        // The buffer is reused for each block, so the view given to consume holds only during that
        // call.
        text.clear();
        normalizer.Append(block, n, text);
        consume(text);
    });
}

void PlainTextReader::ReadBlocks(
    const std::function<void(const char* block, std::size_t n)>& consume) {
    // Each pass starts over, wherever the last one stopped.
    if (!file_.seek(0)) {
        throw EReadError();
    }
    const auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
    for (;;) {
        const qint64 got = file_.read(block.get(), kBlockSize);
        if (got < 0) {
            throw EReadError();
        }
        // The end of the file; for an empty one consume is never called.
        if (got == 0) {
            return;
        }
        consume(block.get(), static_cast<std::size_t>(got));
    }
}

void SavePlainTextFile(const std::string& path, std::string_view text) {
    const QString name = QFile::decodeName(path.c_str());
    const QFileInfo info(name);
    if (info.exists() && IsReadOnly(info)) {
        throw EFCreateError(path);
    }
    // Writes to a temporary file that replaces the old one only on commit, so a failed write
    // leaves the old content in place.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        throw EFCreateError(path);
    }
    const auto size = static_cast<qint64>(text.size());
    // A short write counts as a failure, and commit is then not reached.
    if (file.write(text.data(), size) != size || !file.commit()) {
        throw EWriteError();
    }
}
