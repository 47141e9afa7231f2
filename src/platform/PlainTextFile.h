#pragma once

#include <string>
#include <string_view>

// Plain text files as the editor keeps them: bytes, with CR LF line breaks. Paths are in the
// system's 8-bit file name encoding.

// Every line break of the file becomes CR LF; every other byte is kept. Raises EFOpenError.
std::string LoadPlainTextFile(const std::string& path);

// Replaces the file only once every byte is written, keeping its permissions and writing
// through a symbolic link. Raises EFCreateError or EWriteError; the old file is then intact.
void SavePlainTextFile(const std::string& path, std::string_view text);
