/*
 * Checks that a byte-for-byte mapping can be learnt from an old and a new text, applied in place
 * and undone. ShapeKeepingSubstitution compares the two texts and gives a ByteTable or nothing;
 * Substitute runs a table over a text, Inverse turns it round, and NarrowedTo limits it to the
 * bytes one text holds. Where QUIRLPAD_X86_AVX2 is set, a fixture also gives the AVX2 and the
 * scalar kernels the same input and expects the same outcome, with the scalar result as the
 * reference.
 */
#include "encodings/ByteSubstitution.h"

#include "encodings/ByteSubstitutionKernels.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Substitute overwrites its buffer, so the text is taken by value and the caller's string stays as
// it was for the comparisons that follow.
std::string Applied(std::string text, const ByteTable& table) {
    Substitute(text.data(), text.size(), table);
    return text;
}

// Each case: the old text, the new one, and whether a shape-keeping substitution joins them.
TEST(ByteSubstitution, FoundOnlyWhereTheTextKeepsItsShape) {
    // The ROT47 texts pass their length, 5, since a string made from a bare literal would end at
    // the NUL. Literals are split after an escape such as \xb6 where the next letter is a hex
    // digit, which the escape would otherwise swallow.
    const struct {
        const char* name;
        std::string from;
        std::string to;
        bool found;
    } cases[] = {
        {"ROT13 with line breaks and UTF-8", "Hello,\r\nw\xc3\xb6rld 42\r\n",
         "Uryyb,\r\nj\xc3\xb6"
         "eyq 42\r\n",
         true},
        {"ROT13 with the digits", "ab 0189", "no 5634", true},
        {"ROT47 with a NUL", std::string("a!~\0z", 5), std::string("2PO\0K", 5), true},
        {"one byte per character", "caf\xe9\r\n", "pns\xe9\r\n", true},
        {"nothing changes", "same\r\n", "same\r\n", true},
        {"empty", "", "", true},
        {"a different length", "abc", "nopq", false},
        {"a line break moved", "ab\r\ncd", "a\r\nbcd", false},
        {"a byte becomes LF", "abc", "a\nc", false},
        {"LF becomes CR", "a\nb", "a\rb", false},
        {"a byte from 0x80 up changes", "\xc3\xa9", "\xc3\xa8", false},
        {"ASCII becomes a byte from 0x80 up", "abc",
         "a\xe9"
         "c",
         false},
        {"one byte becomes two different ones", "aa", "ab", false},
        {"two bytes become one", "ab", "cc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto table = ShapeKeepingSubstitution(c.from, c.to);
        // Must end the test on a mismatch, not merely note it: the checks below look at the table
        // only when there is one.
        ASSERT_EQ(table.has_value(), c.found);
        if (table) {
            EXPECT_EQ(Applied(c.from, *table), c.to);
            // Undoing needs each byte to have a single source, which is why "ab" to "cc" is
            // refused above: c could not tell whether it had been a or b.
            EXPECT_EQ(Applied(c.to, Inverse(*table)), c.from);
            // Equal texts, the empty one among them, must still give a table, and one that counts
            // as the identity.
            EXPECT_EQ(IsIdentity(*table), c.from == c.to);
        }
    }
}

// The text is compared in pieces; a byte must map the same way in every piece.
TEST(ByteSubstitution, SeesAConflictInALaterPiece) {
    // 16 MiB and two bytes more, 16,777,218 in all, so that the text does not end with the first
    // 16 MiB.
    const std::size_t size = (std::size_t{16} << 20) + 2;
    std::string from(size, 'a');
    std::string to(size, 'n');
    std::size_t compared = 0;
    // Adds up what each call reports; the sum must come to the size exactly, so a piece skipped or
    // told twice would show.
    const auto counted = [&compared](std::size_t n) {
        compared += n;
    };
    ASSERT_TRUE(ShapeKeepingSubstitution(from, to, counted).has_value());
    EXPECT_EQ(compared, size);

    // The last a now becomes b where the 16,777,217 before it became n: one byte with two targets,
    // so there is no table.
    to.back() = 'b';
    EXPECT_FALSE(ShapeKeepingSubstitution(from, to).has_value());
}

// A table narrowed to a text changes only the bytes the text holds, as the table does, and its
// inverse gives that text back wherever the table keeps the text's shape, whatever the table does
// to the bytes the text lacks.
TEST(ByteSubstitution, ATableNarrowedToATextIsUndoneByItsInverse) {
    // Starts from a table that swaps a and b, then overwrites single entries without any check, so
    // it can build tables that are not one-to-one. With x made b, for example, both a and x give
    // b. The casts keep a char from 0x80 up from becoming a negative index.
    const auto Mapping = [](std::initializer_list<std::pair<char, char>> pairs) {
        ByteTable table = *ShapeKeepingSubstitution("ab", "ba");
        for (const auto& [from, to] : pairs) {
            table[static_cast<unsigned char>(from)] = static_cast<unsigned char>(to);
        }
        return table;
    };
    const struct {
        const char* name;
        ByteTable table;
    } cases[] = {
        {"a swap", Mapping({})},
        {"a byte the text lacks made one it holds", Mapping({{'x', ','}})},
        {"a byte the text lacks made what one of its bytes becomes", Mapping({{'x', 'b'}})},
        {"a byte the text lacks made a line break", Mapping({{'x', '\n'}})},
    };
    // Holds no x, the byte the cases remap; with one in it, the tables that merge x with another
    // byte could not be undone.
    const std::string text = "ab, ba\r\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Holds even where x becomes a line break, because only the bytes found in the text count
        // towards its shape.
        ASSERT_TRUE(KeepsShapeOf(c.table, text));
        const ByteTable narrowed = NarrowedTo(c.table, text);
        EXPECT_EQ(Applied(text, narrowed), Applied(text, c.table));
        // Putting x back to itself is what removes the second source of b, comma or LF, and so
        // makes the inverse below unambiguous.
        EXPECT_EQ(narrowed['x'], 'x');
        EXPECT_EQ(Applied(Applied(text, narrowed), Inverse(narrowed)), text);
    }
}

#if QUIRLPAD_X86_AVX2
// The vector kernels against the byte-by-byte ones: a ROT13 of text with UTF-8 and line breaks,
// and that text with one byte spoilt in each way the learning refuses, or made new, at the
// start, the end and either side of a 32-byte block's edge, in texts that end in a short tail.
class ByteSubstitutionVector : public testing::Test {
protected:
    // A skip in SetUp keeps the test's body from running, so no AVX2 instruction is reached on a
    // processor that lacks them.
    void SetUp() override {
        if (!HasAvx2()) {
            GTEST_SKIP() << "this processor has no AVX2";
        }
    }

    // Written apart from the code under test, to give the expected text. The modulo wraps the
    // second half of the alphabet: w is 22, and 22 + 13 = 35 leaves 9, which is j. Bytes from 0x80
    // up lie outside both ranges whether char is signed or not.
    static std::string Rot13Of(std::string text) {
        for (char& c : text) {
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
                const char base = c >= 'a' ? 'a' : 'A';
                c = static_cast<char>(base + (c - base + 13) % 26);
            }
        }
        return text;
    }

    // A kernel writes what it learns into the table it is given, so each run needs a fresh one, or
    // it would start with another run's pairs.
    static SeenSubstitution Unseen() {
        SeenSubstitution seen;
        seen.fill(kUnseen);
        return seen;
    }
};

// The line has 19 bytes, so the loop stops at 209, which is 6 blocks of 32 and a tail of 17. The
// other length, 171, is 5 blocks and a tail of 11.
TEST_F(ByteSubstitutionVector, LearnsWhatTheScalarKernelLearns) {
    std::string from;
    while (from.size() < 200) {
        from += "Hello, w\xc3\xb6rld 42!\r\n";
    }
    // A zero in from means that nothing is spoilt. The letter l becomes y in the rest of the text,
    // so x or 0xff for it is a conflict, while ~ and # occur nowhere else and bring a pair not met
    // before.
    const struct {
        const char* name;
        char from;
        char to;
    } spoils[] = {
        {"nothing spoilt", 0, 0},
        {"a byte not seen elsewhere", '~', '}'},
        {"a byte that became another before", 'l', 'x'},
        {"a byte from 0x80 up changes", '\xb6', '\xb7'},
        {"ASCII becomes the byte standing for the unknown", '#', '\x80'},
        {"ASCII becomes a byte from 0x80 up", 'l', '\xff'},
        {"a line break becomes a letter", '\n', 'a'},
    };
    for (const std::size_t length : {from.size(), std::size_t{171}}) {
        for (const auto& spoil : spoils) {
            // At length 171 the tail starts at 160 and ends at 170, so the last two positions
            // spoil its first and its last byte.
            for (const std::size_t at : {0, 31, 32, 33, 63, 64, 95, 96, 160, 170}) {
                SCOPED_TRACE(testing::Message() << spoil.name << " at " << at << " of " << length);
                std::string old = from.substr(0, length);
                std::string text = Rot13Of(old);
                if (spoil.from != 0) {
                    old[at] = spoil.from;
                    text[at] = spoil.to;
                }
                SeenSubstitution vector = Unseen();
                SeenSubstitution scalar = Unseen();
                const bool vectorLearnt = LearnSubstitutionAvx2(old, text, vector);
                // The tables are compared only after success; what a refusal leaves in them is not
                // part of what the kernels must agree on.
                ASSERT_EQ(vectorLearnt, LearnSubstitutionScalar(old, text, scalar));
                if (vectorLearnt) {
                    EXPECT_EQ(vector, scalar);
                }
            }
        }
    }
}

// Three rounds of all byte values make 768 bytes, exactly 24 blocks. 600 leaves a tail of 24
// bytes, the values from @ to W, which has letters to change; 31 is too short for even one block.
TEST_F(ByteSubstitutionVector, SubstitutesAsTheScalarKernelDoes) {
    std::string text;
    for (int round = 0; round < 3; ++round) {
        for (int byte = 0; byte < 256; ++byte) {
            text += static_cast<char>(byte);
        }
    }
    const ByteTable rot13 =
        *ShapeKeepingSubstitution("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
                                  "nopqrstuvwxyzabcdefghijklmNOPQRSTUVWXYZABCDEFGHIJKLM");
    for (const std::size_t length : {text.size(), std::size_t{600}, std::size_t{31}}) {
        SCOPED_TRACE(length);
        std::string vector = text.substr(0, length);
        std::string scalar = vector;
        SubstituteAvx2(vector.data(), vector.size(), rot13);
        SubstituteScalar(scalar.data(), scalar.size(), rot13);
        EXPECT_EQ(vector, scalar);
    }
}
#endif

} // namespace
