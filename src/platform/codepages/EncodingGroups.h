#pragma once

#include "encodings/FileEncoding.h"

#include <QString>
#include <vector>

// What a file can be read as, grouped as a menu offers them: first the Unicode forms, under no
// name, then the code pages by the script or region they are for, each group under its name in
// the user's language, in the order of those names.
struct EncodingGroup {
    QString name;
    std::vector<FileEncoding> encodings;
};

std::vector<EncodingGroup> EncodingGroups();
