/*
 * Fills a stamp from a single stat call, which follows links, and joins its seconds and
 * nanoseconds into one count: 2 s and 5 ns give 2'000'000'005.
 */
#include "FileStamp.h"

#include <sys/stat.h>

std::optional<FileStamp> FileStamp::Of(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileStamp{static_cast<std::uint64_t>(status.st_dev),
                     static_cast<std::uint64_t>(status.st_ino),
                     static_cast<std::uint64_t>(status.st_size),
                     std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
}
