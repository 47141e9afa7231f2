/*
 * Checks commands::DropFiles against fakes of the two shell calls it makes. The drop and the form
 * write to one CallLog, so a test compares a single list that fixes the order across both: count,
 * length, path, load, release. The file count and a path's length are asked through the same
 * function as the path itself, told apart by the index and the null buffer.
 */
#include "DropCommand.h"

#include "FakeForm.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace fake {

// A drop as the shell hands it over: several paths, released exactly once.
struct Drop {
    CallLog& log;
    std::vector<std::string> paths;
};

unsigned DragQueryFileA(Drop* drop, unsigned index, char* buffer, unsigned size) {
    // Cast to int, the all-ones index that asks for the count reads as -1 in the expected logs.
    drop->log.push_back("DragQueryFileA(" + std::to_string(static_cast<int>(index)) + ", " +
                        std::to_string(size) + ")");
    if (index == commands::kDropFileCount) {
        return static_cast<unsigned>(drop->paths.size());
    }
    // at() throws for an index past the list, so a stray query fails the test.
    const std::string& path = drop->paths.at(index);
    if (buffer == nullptr) {
        // The length leaves out the closing NUL: "/one.txt" gives 8, and the caller must then pass
        // a size of 9.
        return static_cast<unsigned>(path.size());
    }
    // Needs a size of at least 1, as the subtraction is unsigned. A short buffer cuts the path
    // without an error: size 5 turns "/one.txt" into "/one".
    const std::size_t n = std::min<std::size_t>(size - 1, path.size());
    std::copy_n(path.data(), n, buffer);
    buffer[n] = '\0';
    return static_cast<unsigned>(n);
}

void DragFinish(Drop* drop) {
    drop->log.push_back("DragFinish");
}

} // namespace fake

namespace {

using fake::CallLog;

TEST(DropCommand, LoadsOnlyTheFirstFileAndKeepsNameAndWordWrap) {
    fake::Form form;
    form.CurrentFileName = "/opened.txt";
    form.wordWrapButton.down = true;
    form.editor.wordWrap = true;
    form.editor.lines.files["/one.txt"] = "first";
    form.editor.lines.files["/two.txt"] = "second";
    fake::Drop drop{form.log, {"/one.txt", "/two.txt", "/three.txt"}};
    commands::DropFiles(form, &drop);
    // The exact match also shows that no button or word wrap setter was called, since those would
    // log too.
    EXPECT_EQ(form.log, (CallLog{"DragQueryFileA(-1, 0)", "DragQueryFileA(0, 0)",
                                 "DragQueryFileA(0, 9)", "LoadFromFile(/one.txt)", "DragFinish"}));
    EXPECT_EQ(form.editor.text, "first");
    EXPECT_EQ(form.CurrentFileName, "/opened.txt");
    EXPECT_TRUE(form.wordWrapButton.down);
    EXPECT_TRUE(form.editor.wordWrap);
}

TEST(DropCommand, LoadsALongPathExactlyNotATruncatedOne) {
    fake::Form form;
    const std::string longPath = "/" + std::string(300, 'd') + "/file.txt";
    // The full path has 310 characters. Both names exist as files, so a path cut to 254 would load
    // the wrong text instead of throwing.
    const std::string truncated = longPath.substr(0, 254);
    form.editor.lines.files[longPath] = "the dropped file";
    form.editor.lines.files[truncated] = "some other file";
    fake::Drop drop{form.log, {longPath}};
    commands::DropFiles(form, &drop);
    EXPECT_EQ(form.editor.text, "the dropped file");
}

TEST(DropCommand, ReleasesTheDropOnEveryPath) {
    struct Case {
        const char* name;
        std::vector<std::string> paths;
        bool throws;
        CallLog calls;
    };
    const Case cases[] = {
        {"no local file", {}, false, {"DragQueryFileA(-1, 0)", "DragFinish"}},
        {"unreadable file",
         {"/missing.txt"},
         true,
         {"DragQueryFileA(-1, 0)", "DragQueryFileA(0, 0)", "DragQueryFileA(0, 13)",
          "LoadFromFile(/missing.txt)", "DragFinish"}},
    };
    for (const Case& c : cases) {
        fake::Form form;
        form.editor.text = "kept";
        fake::Drop drop{form.log, c.paths};
        if (c.throws) {
            EXPECT_THROW(commands::DropFiles(form, &drop), std::runtime_error) << c.name;
        } else {
            commands::DropFiles(form, &drop);
        }
        // Compared after the exception as well, so DragFinish must have run while it was on its
        // way out.
        EXPECT_EQ(form.log, c.calls) << c.name;
        EXPECT_EQ(form.editor.text, "kept") << c.name;
    }
}

} // namespace
