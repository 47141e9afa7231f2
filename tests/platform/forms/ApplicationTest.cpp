/*
 * Checks that a title is the file name up to its first dot, letters after the first lowered:
 * QuirlPad.exe gives Quirlpad.
 */
#include "forms/Application.h"

#include <gtest/gtest.h>

namespace {

TEST(Application, TitleComesFromTheExecutableName) {
    const std::pair<const char*, const char*> cases[] = {
        {"quirlpad", "quirlpad"},
        {"QuirlPad.exe", "Quirlpad"},
        {"my.quirl.pad", "my"},
        {"QUIRLPAD", "Quirlpad"},
    };
    for (const auto& [file, title] : cases) {
        EXPECT_EQ(TitleFromExecutableName(file), QString(title)) << file;
    }
}

} // namespace
