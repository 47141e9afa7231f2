#pragma once

#include <cerrno>
#include <string_view>
#include <unistd.h>

// Writes all the bytes to a descriptor, again after an interruption or a short write, so that
// the call that fails leaves its reason in errno.
inline bool WriteAllTo(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
