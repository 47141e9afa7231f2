/*
 * Edits a Scintilla widget through its messages and checks that EditsTold reports each insertion
 * and deletion with its position, length and bytes. A follower collects the reports into a list,
 * which is compared with the expected one after TellPending has delivered what was still waiting.
 * The second test needs no editor: it checks the arithmetic that rebuilds a full position from its
 * low 32 bits.
 */
#include "scintilla/EditsTold.h"

#include "scintilla/Positions.h"

#include <Qsci/qsciscintillabase.h>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Base = QsciScintillaBase;

struct Told {
    bool insertion;
    std::size_t position;
    std::size_t length;
    std::string bytes;
    bool operator==(const Told&) const = default;
};

// GoogleTest finds this by the type of its argument and uses it to print both lists when they
// differ.
void PrintTo(const Told& told, std::ostream* out) {
    *out << (told.insertion ? "insert " : "delete ") << told.position << "+" << told.length << " \""
         << told.bytes << "\"";
}

struct EditCase {
    const char* name;
    std::function<void(Base&)> edit;
    std::vector<Told> expected;
};

void Send(Base& editor, unsigned int message, unsigned long w = 0, long l = 0) {
    editor.SendScintilla(message, w, l);
}

// Going to a position leaves an empty selection there, so replacing the selection is a plain
// insertion.
void Type(Base& editor, unsigned long at, const char* bytes) {
    Send(editor, Base::SCI_GOTOPOS, at);
    editor.SendScintilla(Base::SCI_REPLACESEL, std::uintptr_t{0}, bytes);
}

// Each edit is told once it is made, where it was made: at the start, in the middle and at the
// end of the text, by the caret and away from it, and by undo and redo.
TEST(EditsTold, EveryEditIsToldWhereItWasMadeWithItsBytes) {
    // The text is "0123456789", so each digit stands at the position it names, and the expected
    // bytes can be checked by eye.
    const std::vector<EditCase> cases = {
        {"typed in the middle", [](Base& e) { Type(e, 4, "XY"); }, {{true, 4, 2, "XY"}}},
        {"typed at the end", [](Base& e) { Type(e, 10, "!"); }, {{true, 10, 1, "!"}}},
        {"backspace at the end",
         [](Base& e) {
             Send(e, Base::SCI_GOTOPOS, 10);
             Send(e, Base::SCI_DELETEBACK);
         },
         {{false, 9, 1, "9"}}},
        {"deleted at the start",
         [](Base& e) { Send(e, Base::SCI_DELETERANGE, 0, 3); },
         {{false, 0, 3, "012"}}},
        {"a selection typed over",
         [](Base& e) {
             // Typing over a selection is told as two edits, the deletion first, both at the start
             // of the selection.
             Send(e, Base::SCI_SETSEL, 2, 5);
             e.SendScintilla(Base::SCI_REPLACESEL, std::uintptr_t{0}, "ab");
         },
         {{false, 2, 3, "234"}, {true, 2, 2, "ab"}}},
        {"deleted away from the caret",
         [](Base& e) {
             Send(e, Base::SCI_GOTOPOS, 0);
             Send(e, Base::SCI_DELETERANGE, 8, 2);
         },
         {{false, 8, 2, "89"}}},
        {"undone and redone away from the caret",
         [](Base& e) {
             Type(e, 6, "uv");
             Send(e, Base::SCI_GOTOPOS, 0);
             Send(e, Base::SCI_UNDO);
             Send(e, Base::SCI_GOTOPOS, 0);
             Send(e, Base::SCI_REDO);
         },
         {{true, 6, 2, "uv"}, {false, 6, 2, "uv"}, {true, 6, 2, "uv"}}},
    };
    for (const EditCase& edit : cases) {
        Base editor;
        editor.SendScintilla(Base::SCI_SETTEXT, std::uintptr_t{0}, "0123456789");
        // Made after the start text was set, so that setting it is not among the edits told.
        auto* edits = new EditsTold(editor); // owned by the editor
        std::vector<Told> told;
        edits->Follow([&told](const TextEdit& e) {
            // Copies the bytes into a string of its own, as the list is read after the callback
            // has returned.
            told.push_back({e.insertion, e.position, e.length, std::string(e.bytes)});
        });
        edit.edit(editor);
        edits->TellPending();
        EXPECT_EQ(told, edit.expected) << edit.name;
    }
}

// Past 4 GB the low 32 bits of a position stand for several; the bound or the neighbour picks.
TEST(NoticePositions, TheFullPositionIsFoundFromItsLow32Bits) {
    constexpr std::size_t k4G = std::size_t{1} << 32;
    // The result is the first position from the floor on with the given low bits. From k4G - 1 the
    // low bits 3 are already behind within that 4 GB block, so the answer is k4G + 3 in the next
    // one.
    struct {
        std::size_t floor;
        std::size_t full;
    } const atOrAfter[] = {{0, 0},
                           {5, 5},
                           {5, 7},
                           {k4G - 1, k4G + 3},
                           {3 * k4G + 9, 3 * k4G + 10},
                           {k4G + 2, 2 * k4G + 1}};
    for (const auto& c : atOrAfter) {
        EXPECT_EQ(FirstAtOrAfter(c.floor, static_cast<std::uint32_t>(c.full)), c.full)
            << c.floor << " " << c.full;
    }
    // Takes the closest position with the low bits that is not past last. Near 2 * k4G - 5, the
    // low bits 3 fit k4G + 3 and 2 * k4G + 3; the second is only 8 away and wins, unless the text
    // ends at 2 * k4G. If even the lowest candidate is past the end, as 200 is in a text of 100,
    // nothing is found.
    struct {
        std::size_t near;
        std::size_t last;
        std::uint32_t low;
        std::optional<std::size_t> found;
    } const nearest[] = {
        {10, 100, 20, 20},
        {10, 100, 200, std::nullopt},
        {k4G + 10, 2 * k4G, 20, k4G + 20},
        {k4G + 10, 2 * k4G, 0xFFFFFFF0u, 0xFFFFFFF0u},
        {2 * k4G - 5, 3 * k4G, 3, 2 * k4G + 3},
        {2 * k4G - 5, 2 * k4G, 3, k4G + 3},
        {0, 3 * k4G, 0xFFFFFFFFu, 0xFFFFFFFFu},
    };
    for (const auto& c : nearest) {
        EXPECT_EQ(NearestWithin(c.near, c.last, c.low), c.found) << c.near << " " << c.low;
    }
}

} // namespace
