#pragma once

#include "encodings/FileEncoding.h"

#include <QString>
#include <vector>

// The encoding's name as the user knows it: "UTF-8", "UTF-8 with BOM", "UTF-16 LE",
// "Windows-1252", "KOI8-R".
QString EncodingName(FileEncoding encoding);

// What a file can be read as, in the order a menu lists them: UTF-8, UTF-16 LE and BE, UTF-32 LE
// and BE, then every one-byte code page, then the East Asian ones.
std::vector<FileEncoding> EncodingsToReadAs();
