/*
 * Fills a stamp from one query on an open handle, joining the 32-bit halves the system gives into
 * 64-bit numbers.
 */
#include "FileStamp.h"

#include "WindowsFiles.h"

namespace {
// FILETIME counts 100 ns from 1601; the epoch is 11644473600 s later.
std::int64_t NsSinceEpoch(const FILETIME& time) {
    const std::int64_t ticks =
        (std::int64_t{time.dwHighDateTime} << 32) | std::int64_t{time.dwLowDateTime};
    // The offset comes off before scaling, as present-day ticks since 1601, about 1.3e17, times
    // 100 would overflow 64 signed bits; one tick past the epoch gives 100.
    return (ticks - 116'444'736'000'000'000) * 100;
}
} // namespace

std::optional<FileStamp> FileStamp::Of(const std::string& path) {
    const FileHandle file = OpenToAsk(WidePath(path));
    BY_HANDLE_FILE_INFORMATION information{};
    if (!file.Valid() || !::GetFileInformationByHandle(file.get(), &information)) {
        return std::nullopt;
    }
    return FileStamp{information.dwVolumeSerialNumber,
                     (std::uint64_t{information.nFileIndexHigh} << 32) | information.nFileIndexLow,
                     (std::uint64_t{information.nFileSizeHigh} << 32) | information.nFileSizeLow,
                     NsSinceEpoch(information.ftLastWriteTime)};
}
