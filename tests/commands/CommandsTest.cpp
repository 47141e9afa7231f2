/*
 * Runs the cipher and file commands on a fake::Form and checks what they leave behind: the
 * recorded calls, the editor's text, the dialogs' state and the remembered file name. A test first
 * sets plain fields of the fake, such as a button's down or a dialog's answer, which logs nothing,
 * then calls a command and compares. Where a whole CallLog is compared, an extra, missing or
 * reordered call fails the test.
 */
#include "ArrayAllocationCounter.h"
#include "CipherCommands.h"
#include "FakeForm.h"
#include "FileCommands.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>
#include <new>

namespace {

using fake::CallLog;

// The text has 18 bytes, so the read asks for 19 to leave room for the terminating NUL, and the
// write passes 18. With the button down, digits move by 5 modulo 10, so 2001 becomes 7556.
TEST(CipherCommands, Rot13ReadsTheOptionOnceThenMovesTheWholeTextByLength) {
    for (const bool numbers : {false, true}) {
        fake::Form form;
        form.numbersButton.down = numbers;
        // The length is given because a plain literal would end at the embedded NUL, after 12
        // bytes.
        form.editor.text = std::string("Hello 2001\r\n\0World", 18);
        commands::Rot13(form);
        EXPECT_EQ(form.log, (CallLog{"ToolButton_ConvertNumbers.Down", "GetTextLen",
                                     "GetTextBuf(19)", "SetTextBuf(18)"}));
        EXPECT_EQ(form.editor.text,
                  std::string(numbers ? "Uryyb 7556\r\n\0Jbeyq" : "Uryyb 2001\r\n\0Jbeyq", 18));
    }
}

// ROT47 moves the 94 characters from ! to ~ by 47 places: H (72) becomes w (119), and ~ (126)
// wraps round to O (79). NUL, CR and LF lie outside that range.
TEST(CipherCommands, Rot47KeepsNulBytesAndLineBreaks) {
    fake::Form form;
    form.editor.text = std::string("Hi\0!\r\n~", 7);
    commands::Rot47(form);
    EXPECT_EQ(form.log, (CallLog{"GetTextLen", "GetTextBuf(8)", "SetTextBuf(7)"}));
    EXPECT_EQ(form.editor.text, std::string("w:\0P\r\nO", 7));
}

TEST(CipherCommands, EmptyTextStaysEmpty) {
    fake::Form form;
    commands::Rot13(form);
    commands::Rot47(form);
    EXPECT_EQ(form.editor.text, "");
}

// Only the selected parts change, each byte as the whole-text cipher would change it; the text is
// never copied out. Nothing selected is said, and nothing changes.
TEST(CipherCommands, SelectionCiphersChangeOnlyTheSelectedParts) {
    struct Case {
        const char* name;
        void (*command)(fake::Form&);
        bool numbers;
        std::vector<std::pair<std::size_t, std::size_t>> selection;
        std::string expected;
    };
    const std::string text = "Hello 123 world!\r\n\xC3\xA9~";
    // In the second case, bytes 4 to 8 are "o 123", which become "b 678", and bytes 10 and 11 are
    // "wo", which become "jb"; byte 9, the space between the parts, is in neither.
    const Case cases[] = {
        {"rot13, a word",
         commands::Rot13Selection<fake::Form>,
         false,
         {{0, 5}},
         "Uryyb 123 world!\r\n\xC3\xA9~"},
        {"rot13 with the digits, two parts",
         commands::Rot13Selection<fake::Form>,
         true,
         {{4, 9}, {10, 12}},
         "Hellb 678 jbrld!\r\n\xC3\xA9~"},
        {"rot47, to the end",
         commands::Rot47Selection<fake::Form>,
         false,
         {{9, text.size()}},
         "Hello 123 H@C=5P\r\n\xC3\xA9O"},
        {"nothing selected", commands::Rot13Selection<fake::Form>, true, {}, text},
    };
    for (const Case& c : cases) {
        fake::Form form;
        form.editor.text = text;
        form.editor.selection = c.selection;
        form.numbersButton.down = c.numbers;
        c.command(form);
        EXPECT_EQ(form.editor.text, c.expected) << c.name;
        const bool said = std::ranges::count(form.log, "SayNothingSelected") == 1;
        EXPECT_EQ(said, c.selection.empty()) << c.name;
        // The text has 21 bytes, so copying it out whole would be logged as GetTextBuf(22).
        EXPECT_EQ(
            std::ranges::count(form.log, "GetTextBuf(" + std::to_string(text.size() + 1) + ")"), 0)
            << c.name;
    }
}

TEST(CipherCommands, WordWrapCopiesTheButtonState) {
    for (const bool down : {true, false}) {
        fake::Form form;
        form.wordWrapButton.down = down;
        form.editor.text = "unchanged";
        commands::WordWrap(form);
        EXPECT_EQ(form.log, (CallLog{"ToolButton_WordWrap.Down",
                                     down ? "SetWordWrap(true)" : "SetWordWrap(false)"}));
        EXPECT_EQ(form.editor.wordWrap, down);
        EXPECT_EQ(form.editor.text, "unchanged");
    }
}

// The one temporary buffer is released whether the command finishes or fails half-way.
TEST(CipherCommands, TemporaryBufferReleasedOnEveryPath) {
    enum class Failure { None, Reading, WritingBack, Allocating };
    for (const Failure failure :
         {Failure::None, Failure::Reading, Failure::WritingBack, Failure::Allocating}) {
        fake::Form form;
        form.editor.text = "Some text";
        form.editor.failGetTextBuf = failure == Failure::Reading;
        form.editor.failSetTextBuf = failure == Failure::WritingBack;
        if (failure == Failure::Allocating) {
            // Half the maximum is too large to allocate, yet adding one for the terminator does
            // not overflow. The maximum itself would not do: it equals npos, which the fake takes
            // as the text's own length.
            form.editor.reportedLength = std::numeric_limits<std::size_t>::max() / 2;
        }
        const long liveBefore = LiveArrayAllocations();
        switch (failure) {
        case Failure::None:
            commands::Rot13(form);
            break;
        case Failure::Reading:
            EXPECT_THROW(commands::Rot13(form), std::runtime_error);
            break;
        // The fake's SetTextBuf and a failing new[] both surface as std::bad_alloc, so the log
        // tells them apart: when the allocation fails, GetTextLen is the last call.
        case Failure::WritingBack:
        case Failure::Allocating:
            EXPECT_THROW(commands::Rot13(form), std::bad_alloc);
            if (failure == Failure::Allocating) {
                EXPECT_EQ(form.log.back(), "GetTextLen")
                    << "nothing may follow a failed allocation";
            }
            break;
        }
        EXPECT_EQ(LiveArrayAllocations(), liveBefore) << "failure " << static_cast<int>(failure);
        if (failure != Failure::None) {
            EXPECT_EQ(form.editor.text, "Some text");
        }
    }
}

// The cases share one start, with word wrap on, an old text and /earlier.txt remembered, so a
// value wrongly kept or replaced shows up. Word wrap ends up off even when the dialog is
// cancelled.
TEST(FileCommands, OpenReleasesWordWrapBeforeTheDialogAndRemembersOnlyALoadedFile) {
    struct Case {
        const char* name;
        bool confirms;
        const char* chosen;
        CallLog calls;
        const char* remembered;
        const char* text;
    };
    const Case cases[] = {
        {"loaded",
         true,
         "/docs/a.txt",
         {"ToolButton_WordWrap.SetDown(false)", "SetWordWrap(false)", "OpenDialog1.Execute",
          "LoadFromFile(/docs/a.txt)"},
         "/docs/a.txt",
         "content of a"},
        {"cancelled",
         false,
         "/docs/a.txt",
         {"ToolButton_WordWrap.SetDown(false)", "SetWordWrap(false)", "OpenDialog1.Execute"},
         "/earlier.txt",
         "old text"},
        {"missing",
         true,
         "/docs/missing.txt",
         {"ToolButton_WordWrap.SetDown(false)", "SetWordWrap(false)", "OpenDialog1.Execute",
          "LoadFromFile(/docs/missing.txt)"},
         "/earlier.txt",
         "old text"},
    };
    for (const Case& c : cases) {
        fake::Form form;
        form.wordWrapButton.down = true;
        form.editor.wordWrap = true;
        form.editor.text = "old text";
        form.CurrentFileName = "/earlier.txt";
        form.editor.lines.files["/docs/a.txt"] = "content of a";
        form.openDialog.confirms = c.confirms;
        form.openDialog.answer = c.chosen;
        // This path is not in the fake's files, so the load is logged and then throws. The checks
        // below still run and show that the name is stored only after a load has succeeded.
        if (std::string(c.name) == "missing") {
            EXPECT_THROW(commands::Open(form), std::runtime_error);
        } else {
            commands::Open(form);
        }
        EXPECT_EQ(form.log, c.calls) << c.name;
        EXPECT_EQ(form.CurrentFileName, c.remembered) << c.name;
        EXPECT_EQ(form.editor.text, c.text) << c.name;
        EXPECT_FALSE(form.wordWrapButton.down) << c.name;
        EXPECT_FALSE(form.editor.wordWrap) << c.name;
    }
}

// The first Save leaves /docs/b.txt in the dialog but not in CurrentFileName, so the second Save
// must put /docs/a.txt back before it shows the dialog.
TEST(FileCommands, SaveStartsFromTheLastOpenedNameNeverFromAnEarlierSave) {
    fake::Form form;
    form.editor.lines.files["/docs/a.txt"] = "A";
    form.openDialog.answer = "/docs/a.txt";
    commands::Open(form);

    form.saveDialog.answer = "/docs/b.txt";
    form.log.clear();
    commands::Save(form);
    EXPECT_EQ(form.log, (CallLog{"SaveDialog1.SetFileName(/docs/a.txt)", "SaveDialog1.Execute",
                                 "SaveToFile(/docs/b.txt)"}));
    EXPECT_EQ(form.saveDialog.startedWith, "/docs/a.txt");
    EXPECT_EQ(form.CurrentFileName, "/docs/a.txt");

    form.saveDialog.confirms = false;
    commands::Save(form);
    EXPECT_EQ(form.saveDialog.startedWith, "/docs/a.txt");
    // The two entries are /docs/a.txt, put there above, and /docs/b.txt from the first Save.
    EXPECT_EQ(form.editor.lines.files.size(), 2u) << "a cancelled Save writes nothing";
}

TEST(FileCommands, SaveBeforeAnyOpenStartsWithAnEmptyName) {
    fake::Form form;
    // This leftover name would turn up in startedWith if Save did not set the dialog's name
    // itself.
    form.saveDialog.fileName = "/left/over.txt";
    form.saveDialog.answer = "/docs/new.txt";
    form.editor.text = "typed";
    commands::Save(form);
    EXPECT_EQ(form.saveDialog.startedWith, "");
    EXPECT_EQ(form.editor.lines.files.at("/docs/new.txt"), "typed");
}

} // namespace
