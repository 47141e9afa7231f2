#include "InPlaceWrite.h"

#include "PathName.h"
#include "errors/Exceptions.h"
#include "errors/Translated.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <new>
#include <optional>

namespace {

// The user's cache folder, or the temporary one where there is none.
QString CopyFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const bool usable = !cache.isEmpty() && QDir().mkpath(cache) && QFileInfo(cache).isWritable();
    return usable ? cache : QDir::tempPath();
}

std::string CannotKeepCopy(const QTemporaryFile& copy) {
    return FilledIn(Translated("Files", "cannot keep a copy of the old content: %1"),
                    {copy.errorString().toStdString()});
}

std::string OldContentBack() {
    return Translated("Files", "the old content is back");
}

// The old content, copied a block at a time.
class OldContentCopy {
public:
    OldContentCopy(RawFile& file, const std::string& path)
        : file_(file)
        , copy_(CopyFolder() + QStringLiteral("/quirlpad-old-XXXXXX")) {
        if (!copy_.open()) {
            throw EWriteError(path, CannotKeepCopy(copy_));
        }
        char block[1 << 16];
        long long got = 0;
        while ((got = file_.Read(block, sizeof block)) > 0) {
            if (!WriteAll(copy_, {block, static_cast<std::size_t>(got)})) {
                throw EWriteError(path, CannotKeepCopy(copy_));
            }
        }
        if (got < 0 || !copy_.flush()) {
            throw EWriteError(path,
                              FilledIn(Translated("Files", "cannot read the old content first: %1"),
                                       {file_.LastError()}));
        }
    }

    // Puts the old content back; if even that fails, the copy stays for the user, and what is
    // returned says where.
    std::optional<std::string> Restore() {
        if (PutBack()) {
            return {};
        }
        copy_.setAutoRemove(false);
        return FilledIn(Translated("Files", "the old content is kept in %1"),
                        {PathBytes(QDir::toNativeSeparators(copy_.fileName()))});
    }

private:
    bool PutBack() {
        if (!copy_.seek(0) || !file_.Rewind()) {
            return false;
        }
        char block[1 << 16];
        qint64 got = 0;
        while ((got = copy_.read(block, sizeof block)) > 0) {
            if (!file_.Write({block, static_cast<std::size_t>(got)})) {
                return false;
            }
        }
        return got == 0 && file_.EndHere() && file_.Sync();
    }

    RawFile& file_;
    QTemporaryFile copy_;
};

bool Overwrite(RawFile& file, const FileContent& content) {
    return file.Rewind() &&
           content.WriteInPieces([&file](std::string_view piece) { return file.Write(piece); }) &&
           file.EndHere() && file.Sync();
}

} // namespace

void WriteInPlace(const std::string& path, RawFile& file, const FileContent& content) {
    // A text the file's encoding cannot hold would be found only part-way through the file.
    content.RequireEncodable();
    OldContentCopy old(file, path);
    bool written = false;
    try {
        // Whole and on the disk, the new content may still be stopped: the old comes back.
        written = Overwrite(file, content);
        if (written) {
            content.Replacing();
        }
    } catch (const EAbort&) {
        if (const auto kept = old.Restore()) {
            throw EWriteError(path, FilledIn(Translated("Files", "cancelled; %1"), {*kept}));
        }
        throw;
    } catch (const std::bad_alloc&) {
        throw EWriteError(path, FilledIn(Translated("Files", "out of memory; %1"),
                                         {old.Restore().value_or(OldContentBack())}));
    }
    if (!written) {
        const std::string reason = file.LastError();
        throw EWriteError(path, reason + "; " + old.Restore().value_or(OldContentBack()));
    }
}
