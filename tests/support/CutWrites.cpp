// Loaded into a program with LD_PRELOAD, it ends the program with SIGKILL at a chosen byte of
// what it writes into the files of one folder: the first QUIRLPAD_CUT_AFTER bytes are written,
// then the process is killed as `kill -9` would kill it, in the middle of a write call.
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace {

using WriteCall = ssize_t (*)(int, const void*, size_t);

bool IntoFolder(int fd, const char* folder) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    if (length <= 0) {
        return false;
    }
    target[length] = '\0';
    const std::size_t folderLength = std::strlen(folder);
    return std::strncmp(target, folder, folderLength) == 0 && target[folderLength] == '/';
}

} // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t size) {
    static const auto real = reinterpret_cast<WriteCall>(::dlsym(RTLD_NEXT, "write"));
    static const char* const folder = std::getenv("QUIRLPAD_CUT_FOLDER");
    static const char* const after = std::getenv("QUIRLPAD_CUT_AFTER");
    static std::size_t written = 0;
    if (folder == nullptr || after == nullptr || !IntoFolder(fd, folder)) {
        return real(fd, bytes, size);
    }
    const std::size_t limit = std::strtoull(after, nullptr, 10);
    const std::size_t allowed = written < limit ? limit - written : 0;
    if (size <= allowed) {
        written += size;
        return real(fd, bytes, size);
    }
    if (allowed > 0) {
        real(fd, bytes, allowed);
    }
    ::raise(SIGKILL);
    return -1;
}
