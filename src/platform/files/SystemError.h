#pragma once

#include <cerrno>
#include <string>
#include <system_error>

// The reason the system gave for the call that just failed, in its own words.
inline std::string LastSystemError() {
    return std::error_code(errno, std::generic_category()).message();
}
