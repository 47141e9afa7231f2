#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A file's whole content as bytes, and a file made of given bytes, for tests and benchmarks.
// Paths are as the editor carries them: bytes on Linux, UTF-8 on Windows.
inline std::filesystem::path NativePath(const std::string& path) {
#if defined(_WIN32)
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
#else
    return path;
#endif
}

inline std::string ReadFileBytes(const std::string& path) {
    std::ifstream in(NativePath(path), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(NativePath(path), std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
