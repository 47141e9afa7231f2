/*
 * Tells which file a path leads to, by device and inode on Unix and by canonical path elsewhere,
 * with nullopt when the path cannot be resolved.
 */
#include "FileIdentity.h"

#include <QFile>
#include <QFileInfo>
#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

std::optional<FileIdentity> FileIdentity::Of(const std::string& path) {
    FileIdentity identity;
#if defined(Q_OS_UNIX)
    struct stat status {};
    // Follows symbolic links, so a link and its target give the same identity.
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    identity.device_ = status.st_dev;
    identity.inode_ = status.st_ino;
#else
    const QString canonical = QFileInfo(QFile::decodeName(path.c_str())).canonicalFilePath();
    if (canonical.isEmpty()) {
        return std::nullopt;
    }
    identity.canonical_ = canonical.toStdString();
#endif
    return identity;
}
