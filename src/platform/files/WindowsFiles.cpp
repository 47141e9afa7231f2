/*
 * Turns UTF-8 paths into wide names and error codes into text, and writes whole buffers through a
 * handle. Failures come back as false or as an invalid handle, the reason left in GetLastError, so
 * it must be read before another system call replaces it.
 */
#include "WindowsFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <algorithm>

std::wstring WidePath(const std::string& path) {
    // The prefix added below switches off Windows' own path parsing, so forward slashes, "." and
    // ".." have to be resolved first.
    QString absolute = QDir::toNativeSeparators(
        QDir::cleanPath(QDir::current().absoluteFilePath(QString::fromUtf8(path.c_str()))));
    if (absolute.startsWith(QLatin1String("\\\\"))) {
        // The two leading backslashes are dropped: \\server\share\a.txt becomes
        // \\?\UNC\server\share\a.txt.
        absolute = QLatin1String("\\\\?\\UNC\\") + absolute.mid(2);
    } else {
        absolute.prepend(QLatin1String("\\\\?\\"));
    }
    return absolute.toStdWString();
}

std::string SystemMessage(unsigned long error) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString message = length > 0 ? QString::fromWCharArray(text, static_cast<qsizetype>(length))
                                 : QCoreApplication::translate("Files", "error %1").arg(error);
    ::LocalFree(text);
    return message.trimmed().toStdString();
}

bool WriteAllTo(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        // WriteFile counts in 32 bits, so 3 GiB goes out as three pieces of 1 GiB.
        const auto piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), piece, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

FileHandle OpenToAsk(const std::wstring& path) {
    return FileHandle(::CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}
