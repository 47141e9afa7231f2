/*
 * Reads a text file through the line break normalizer and writes text back byte for byte. Loading
 * works in blocks of kBlockSize and needs one normalizer for the whole file; saving goes through a
 * temporary file that replaces the old one on commit.
 */
#include "PlainTextFile.h"

#include "Exceptions.h"
#include "LineBreakNormalizer.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <memory>

namespace {

constexpr qint64 kBlockSize = 1 << 20;

// Without any write bit the file is read-only, even to a user the system would let write it.
bool IsReadOnly(const QFileInfo& info) {
    // A superuser may write a file of mode 0444, so isWritable alone would let it through; the
    // permission bits stop it.
    constexpr auto anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    return !info.isWritable() || (info.permissions() & anyWrite) == 0;
}

} // namespace

std::string LoadPlainTextFile(const std::string& path) {
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly)) {
        throw EFOpenError(path);
    }
    std::string text;
    // Only a first guess: each lone LF grows to two bytes, and the string then grows with it.
    text.reserve(static_cast<std::size_t>(file.size()));
    const auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
    LineBreakNormalizer normalizer;
    for (;;) {
        const qint64 got = file.read(block.get(), kBlockSize);
        if (got < 0) {
            throw EReadError();
        }
        if (got == 0) {
            return text;
        }
        normalizer.Append(block.get(), static_cast<std::size_t>(got), text);
    }
}

void SavePlainTextFile(const std::string& path, std::string_view text) {
    const QString name = QFile::decodeName(path.c_str());
    const QFileInfo info(name);
    // A file that does not exist yet passes, and saving creates it.
    if (info.exists() && IsReadOnly(info)) {
        throw EFCreateError(path);
    }
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        throw EFCreateError(path);
    }
    const auto size = static_cast<qint64>(text.size());
    // Without a successful commit, QSaveFile drops its temporary file and leaves the old one as it
    // was.
    if (file.write(text.data(), size) != size || !file.commit()) {
        throw EWriteError();
    }
}
