/*
 * Checks the in-place ciphers Rot13Text and Rot47Text against expected bytes that owe nothing to
 * their arithmetic. The parameterized suite builds a 256-entry table for each cipher from
 * hand-written alphabets, compares it with the output at 64 offsets, and applies the cipher again
 * to get the input back. The other tests cover worked phrases, a change of the numbers option
 * between two runs, and the bytes beyond the given length.
 */
#include "RotationCiphers.h"

#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>

namespace {

// Expected images written out by hand from the alphabets, independent of the range arithmetic.
struct Mapping {
    // from[i] is expected to become to[i], so both strings need the same length.
    std::string_view from;
    std::string_view to;
};

constexpr Mapping kLetters13{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
                             "NOPQRSTUVWXYZABCDEFGHIJKLMnopqrstuvwxyzabcdefghijklm"};
// Five is half of ten, so a second turn restores the digit: 7 becomes 2, and 2 becomes 7.
constexpr Mapping kDigits5{"0123456789", "5678901234"};
// The 94 characters from "!" to "~" move by 47, half their number: "!" becomes "P" and "~" becomes
// "O". The space is not among them.
constexpr Mapping kPrintable47{
    "!\"#$%&'()*+,-./"
    "0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~",
    "PQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~!\"#$%&'()*+,-./"
    "0123456789:;<=>?@ABCDEFGHIJKLMNO"};

std::array<unsigned char, 256> ExpectedTable(std::initializer_list<Mapping> mappings) {
    // Starts with each byte standing for itself, so whatever the mappings leave out is expected to
    // come through unchanged.
    std::array<unsigned char, 256> table{};
    for (int b = 0; b < 256; ++b) {
        table[b] = static_cast<unsigned char>(b);
    }
    for (const Mapping& m : mappings) {
        for (std::size_t i = 0; i < m.from.size(); ++i) {
            table[static_cast<unsigned char>(m.from[i])] = static_cast<unsigned char>(m.to[i]);
        }
    }
    return table;
}

enum class Cipher { Rot13, Rot13Numbers, Rot47 };

void Apply(Cipher cipher, char* buffer, std::size_t n) {
    switch (cipher) {
    case Cipher::Rot13:
        Rot13Text(buffer, n, false);
        break;
    case Cipher::Rot13Numbers:
        Rot13Text(buffer, n, true);
        break;
    case Cipher::Rot47:
        Rot47Text(buffer, n);
        break;
    }
}

struct ByteTableCase {
    const char* name;
    Cipher cipher;
    std::array<unsigned char, 256> expected;
};

// Names the case instead of printing its 256-byte table into every test's name.
void PrintTo(const ByteTableCase& c, std::ostream* out) {
    *out << c.name;
}

class EveryByteValue : public testing::TestWithParam<ByteTableCase> {};

// Every byte value at every offset modulo 64, so both the vector body and the scalar tail of
// each kernel see each value.
TEST_P(EveryByteValue, MapsEachByteAsTheTableSaysAndIsItsOwnInverse) {
    const ByteTableCase& c = GetParam();
    for (std::size_t shift = 0; shift < 64; ++shift) {
        // The cipher starts `shift` bytes into the string; the zeros in front are outside its
        // range and are checked below.
        std::string text(256 + shift, '\0');
        for (int b = 0; b < 256; ++b) {
            text[shift + b] = static_cast<char>(b);
        }
        const std::string original = text;
        Apply(c.cipher, text.data() + shift, 256);
        for (int b = 0; b < 256; ++b) {
            ASSERT_EQ(static_cast<unsigned char>(text[shift + b]), c.expected[b])
                << "byte 0x" << std::hex << b << " at shift " << std::dec << shift;
        }
        ASSERT_EQ(text.substr(0, shift), original.substr(0, shift));
        // Two turns make a full circle: 13 + 13 is 26 letters, 5 + 5 is 10 digits, 47 + 47 is 94
        // printable characters.
        Apply(c.cipher, text.data() + shift, 256);
        ASSERT_EQ(text, original) << "not its own inverse at shift " << shift;
    }
}

// The last argument ends each test's name with the case's name, for which googletest takes only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Ciphers, EveryByteValue,
    testing::Values(ByteTableCase{"Rot13", Cipher::Rot13, ExpectedTable({kLetters13})},
                    ByteTableCase{"Rot13Numbers", Cipher::Rot13Numbers,
                                  ExpectedTable({kLetters13, kDigits5})},
                    ByteTableCase{"Rot47", Cipher::Rot47, ExpectedTable({kPrintable47})}),
    [](const auto& info) { return std::string(info.param.name); });

struct ExampleCase {
    Cipher cipher;
    std::string_view in;
    std::string_view out;
};

// In the Rot47 "Hello", "H" (0x48) plus 47 is "w" (0x77), while "l" (0x6C) runs past "~" to 0x9B
// and comes back by 94 to "=" (0x3D).
TEST(RotationCiphers, KnownExamples) {
    const ExampleCase cases[] = {
        {Cipher::Rot13, "Hello, World 2001", "Uryyb, Jbeyq 2001"},
        {Cipher::Rot13Numbers, "Hello, World 2001", "Uryyb, Jbeyq 7556"},
        {Cipher::Rot47, "Hello", "w6==@"},
        {Cipher::Rot47, "~!P", "OP!"},
        {Cipher::Rot13Numbers, " \x7f\r\n\t\xe9", " \x7f\r\n\t\xe9"},
        {Cipher::Rot47, " \x7f\r\n\t\xe9", " \x7f\r\n\t\xe9"},
        // Latin-1 letters and UTF-8 sequences are bytes from 0x80 up: untouched.
        {Cipher::Rot13, "\xc3\xa9t\xc3\xa9", "\xc3\xa9g\xc3\xa9"},
        {Cipher::Rot47, "\xc3\xa9t\xc3\xa9",
         "\xc3\xa9"
         "E"
         "\xc3\xa9"},
    };
    for (const ExampleCase& c : cases) {
        // The ciphers write in place, so each works on a copy of the constant input.
        std::string text(c.in);
        Apply(c.cipher, text.data(), text.size());
        EXPECT_EQ(text, c.out) << "input " << c.in;
    }
}

// The letters turn twice and come back, but the digits turn only in the first call: 007 becomes
// 552 and stays so.
TEST(RotationCiphers, NumbersOnThenOffLeavesDigitsRotated) {
    std::string text = "Agent 007, room 1234";
    Rot13Text(text.data(), text.size(), true);
    Rot13Text(text.data(), text.size(), false);
    EXPECT_EQ(text, "Agent 552, room 6789");
}

TEST(RotationCiphers, NeverTouchesBytesAtOrAfterTheLength) {
    // Lengths on and next to 16 and 32 are where a loop over whole blocks hands over to single
    // bytes; zero must change nothing at all.
    for (std::size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 100u}) {
        for (Cipher cipher : {Cipher::Rot13, Cipher::Rot13Numbers, Cipher::Rot47}) {
            std::string text(n, 'a');
            text += "AZ09!~"; // canary: every byte here would change if touched
            Apply(cipher, text.data(), n);
            EXPECT_EQ(text.substr(n), "AZ09!~") << "length " << n;
        }
    }
}

} // namespace
