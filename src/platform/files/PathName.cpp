/*
 * Converts names between bytes and Qt's strings, by platform.
 */
#include "PathName.h"

#include <QFile>

QString PathName(const std::string& path) {
#if defined(Q_OS_WIN)
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
#else
    // fromRawData does not copy; the bytes need to last only for this call.
    return QFile::decodeName(
        QByteArray::fromRawData(path.data(), static_cast<qsizetype>(path.size())));
#endif
}

std::string PathBytes(const QString& name) {
#if defined(Q_OS_WIN)
    return name.toUtf8().toStdString();
#else
    return QFile::encodeName(name).toStdString();
#endif
}

std::string PathBytes(const QUrl& url) {
#if defined(Q_OS_WIN)
    return PathBytes(url.toLocalFile());
#else
    // Fully encoded, the path is plain ASCII, so toLatin1 loses nothing and "%FF" becomes the byte
    // 0xFF.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
#endif
}
