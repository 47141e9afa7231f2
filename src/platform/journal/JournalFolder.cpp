/*
 * Finds journals in a folder by trying to lock each one, so one whose lock cannot be taken is
 * passed over, and names or removes the copy kept beside a journal.
 */
#include "JournalFolder.h"

#include "files/PathName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <string_view>
#include <utility>

// "x/journal-7.journal" gives "x/journal-7.old", which the pattern in In() does not match; a path
// without the suffix just has ".old" added.
std::string KeptCopyOf(const std::string& journal) {
    constexpr std::string_view suffix = ".journal";
    const std::string_view stem =
        std::string_view(journal).ends_with(suffix)
            ? std::string_view(journal).substr(0, journal.size() - suffix.size())
            : std::string_view(journal);
    return std::string(stem) + ".old";
}

void RemoveKeptCopy(const std::string& journal) {
    QFile::remove(PathName(KeptCopyOf(journal)));
}

std::vector<AbandonedJournal> AbandonedJournal::In(const std::string& folder) {
    std::vector<AbandonedJournal> found;
    const QFileInfoList files =
        QDir(PathName(folder))
            .entryInfoList({QStringLiteral("journal-*.journal")}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& info : files) {
        if (std::optional<LockedFile> file = LockedFile::Take(PathBytes(info.filePath()))) {
            found.push_back(AbandonedJournal(std::move(*file)));
        }
    }
    std::ranges::sort(found, std::greater{}, &AbandonedJournal::ModifiedNs);
    return found;
}

// The time is read from file_, not from the parameter, which is moved from by then; file_ must
// stay declared first.
AbandonedJournal::AbandonedJournal(LockedFile file)
    : file_(std::move(file))
    , modifiedNs_(file_.ModifiedNs()) {}

std::string AbandonedJournal::Bytes() const {
    return file_.ReadAll();
}

void AbandonedJournal::Remove() {
    file_.Remove();
}
