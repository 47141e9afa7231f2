#include "InPlaceWrite.h"

#include "PathName.h"
#include "errors/Exceptions.h"
#include "errors/Translated.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <new>
#include <optional>
#include <random>

namespace {

// The user's cache folder, or the temporary one where there is none.
QString CopyFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const bool usable = !cache.isEmpty() && QDir().mkpath(cache) && QFileInfo(cache).isWritable();
    return usable ? cache : QDir::tempPath();
}

QString CopyName(const std::string& keptCopy) {
    if (!keptCopy.empty()) {
        return PathName(keptCopy);
    }
    return CopyFolder() + QStringLiteral("/quirlpad-old-%1-%2")
                              .arg(QCoreApplication::applicationPid())
                              .arg(std::random_device()());
}

std::string CannotKeepCopy(const QFileDevice& copy) {
    return FilledIn(Translated("Files", "cannot keep a copy of the old content: %1"),
                    {copy.errorString().toStdString()});
}

std::string OldContentBack() {
    return Translated("Files", "the old content is back");
}

// The system's reason and what became of the old content, as the language joins two clauses.
std::string AndThen(const std::string& reason, const std::string& outcome) {
    //: %1 is why writing failed, %2 what became of the file's old content.
    return FilledIn(Translated("Files", "%1; %2"), {reason, outcome});
}

std::string KeptIn(const QString& copy) {
    return FilledIn(Translated("Files", "the old content is kept in %1"),
                    {PathBytes(QDir::toNativeSeparators(copy))});
}

// Copies the file's bytes, from its start, into a new file that has its name and its bytes on
// the disk once this returns.
void CopyDurably(RawFile& file, const std::string& path, const QString& copyName) {
    QSaveFile copy(copyName);
    if (!copy.open(QIODevice::WriteOnly)) {
        throw EWriteError(path, CannotKeepCopy(copy));
    }
    char block[1 << 16];
    long long got = 0;
    while ((got = file.Read(block, sizeof block)) > 0) {
        if (!WriteAll(copy, {block, static_cast<std::size_t>(got)})) {
            throw EWriteError(path, CannotKeepCopy(copy));
        }
    }
    if (got < 0) {
        throw EWriteError(path,
                          FilledIn(Translated("Files", "cannot read the old content first: %1"),
                                   {file.LastError()}));
    }
    if (!copy.flush() || !SyncToDisk(copy) || !copy.commit()) {
        throw EWriteError(path, CannotKeepCopy(copy));
    }
    SyncFolderOf(PathBytes(copyName));
}

bool CopyBack(const QString& copyName, RawFile& file) {
    QFile copy(copyName);
    if (!copy.open(QIODevice::ReadOnly) || !file.Rewind()) {
        return false;
    }
    char block[1 << 16];
    qint64 got = 0;
    while ((got = copy.read(block, sizeof block)) > 0) {
        if (!file.Write({block, static_cast<std::size_t>(got)})) {
            return false;
        }
    }
    return got == 0 && file.EndHere() && file.Sync();
}

// The old content, kept beside until the new one is durable.
class OldContentCopy {
public:
    OldContentCopy(RawFile& file, const std::string& path, const std::string& keptCopy)
        : file_(file)
        , name_(CopyName(keptCopy)) {
        CopyDurably(file_, path, name_);
    }

    // The new content is durable: the copy is no longer needed.
    void Drop() { QFile::remove(name_); }

    // Puts the old content back; if even that fails, the copy stays for the user, and what is
    // returned says where.
    std::optional<std::string> Restore() {
        if (!CopyBack(name_, file_)) {
            return KeptIn(name_);
        }
        Drop();
        return {};
    }

private:
    RawFile& file_;
    QString name_;
};

bool Overwrite(RawFile& file, const FileContent& content) {
    return file.Rewind() &&
           content.WriteInPieces([&file](std::string_view piece) { return file.Write(piece); }) &&
           file.EndHere() && file.Sync();
}

} // namespace

void WriteInPlace(const std::string& path, RawFile& file, const FileContent& content,
                  const std::string& keptCopy) {
    // A text the file's encoding cannot hold would be found only part-way through the file.
    content.RequireEncodable();
    OldContentCopy old(file, path, keptCopy);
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
        throw EWriteError(path, AndThen(reason, old.Restore().value_or(OldContentBack())));
    }
    old.Drop();
}

void PutBack(const std::string& copy, const std::string& path, RawFile& file) {
    const QString name = PathName(copy);
    if (!CopyBack(name, file)) {
        throw EWriteError(path, AndThen(file.LastError(), KeptIn(name)));
    }
    QFile::remove(name);
}
