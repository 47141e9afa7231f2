#include "RotationCiphers.h"

#include "CipherKernels.h"

#include <array>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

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

using ByteTable = std::array<unsigned char, 256>;

ByteTable ExpectedTable(std::initializer_list<Mapping> mappings) {
    ByteTable table{};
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

struct CipherCase {
    const char* name;
    Rotation rotation;
    ByteTable expected;
};

const CipherCase kCiphers[] = {
    {"Rot13", Rotation::Rot13, ExpectedTable({kLetters13})},
    {"Rot13Numbers", Rotation::Rot13Numbers, ExpectedTable({kLetters13, kDigits5})},
    {"Rot47", Rotation::Rot47, ExpectedTable({kPrintable47})},
};

void Apply(Rotation rotation, char* buffer, std::size_t n) {
    switch (rotation) {
    case Rotation::Rot13:
        Rot13Text(buffer, n, false);
        break;
    case Rotation::Rot13Numbers:
        Rot13Text(buffer, n, true);
        break;
    case Rotation::Rot47:
        Rot47Text(buffer, n);
        break;
    }
}

// The public functions and every kernel this processor runs, each as one way to rotate.
struct Way {
    std::string name;
    std::function<void(Rotation, char*, std::size_t)> rotate;
};

std::vector<Way> WaysToRotate() {
    std::vector<Way> ways{{"public", Apply}};
    for (const CipherKernel& kernel : KernelsThisProcessorRuns()) {
        ways.push_back({kernel.name, kernel.rotate});
    }
    return ways;
}

// Text placed at a chosen distance past a 64-byte boundary, the widest vector's alignment,
// between guard bytes that every cipher would change if it touched them.
class GuardedText {
public:
    static constexpr std::size_t kGuard = 80;
    static constexpr char kGuardByte = 'N';

    GuardedText(std::string_view text, std::size_t misalignment)
        : storage_(text.size() + misalignment + 2 * kGuard + 64, kGuardByte) {
        const auto base = reinterpret_cast<std::uintptr_t>(storage_.data()) + kGuard;
        start_ = (64 - base % 64) % 64 + kGuard + misalignment;
        size_ = text.size();
        text.copy(storage_.data() + start_, size_);
    }

    char* data() { return storage_.data() + start_; }
    std::string_view text() const { return {storage_.data() + start_, size_}; }

    // How many bytes before and after the text are no longer the guard byte.
    std::size_t GuardsChanged() const {
        std::size_t changed = 0;
        for (std::size_t i = 0; i < storage_.size(); ++i) {
            const bool inText = i >= start_ && i < start_ + size_;
            changed += !inText && storage_[i] != kGuardByte;
        }
        return changed;
    }

private:
    std::vector<char> storage_;
    std::size_t start_ = 0;
    std::size_t size_ = 0;
};

std::string Expected(const ByteTable& table, std::string_view text) {
    std::string image(text);
    for (char& c : image) {
        c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    }
    return image;
}

// Bytes weighted to the edges of every range the ciphers test, among all the others.
std::string EdgeHeavyText(std::size_t size, unsigned seed) {
    static constexpr std::string_view kEdges = "@AMNZ[`amnz{/059:!\"O~P \x7f\x80\xff\xc1\xe1";
    std::mt19937 random(seed);
    std::string text(size, '\0');
    for (char& c : text) {
        c = random() % 2 ? kEdges[random() % kEdges.size()] : static_cast<char>(random());
    }
    return text;
}

using WayAndCipher = std::tuple<Way, CipherCase>;

class CipherKernels : public testing::TestWithParam<WayAndCipher> {
protected:
    void Rotate(GuardedText& text) {
        std::get<0>(GetParam()).rotate(Cipher().rotation, text.data(), text.text().size());
    }
    const CipherCase& Cipher() const { return std::get<1>(GetParam()); }
};

// Every byte value at every place within 64 bytes of alignment, so each lane of the vector
// loops and each byte of the ends that take what the loops leave sees each value.
TEST_P(CipherKernels, MapsEachByteAsTheTableSaysAndIsItsOwnInverse) {
    std::string everyByte(256, '\0');
    for (int b = 0; b < 256; ++b) {
        everyByte[b] = static_cast<char>(b);
    }
    const std::string expected = Expected(Cipher().expected, everyByte);
    for (std::size_t shift = 0; shift < 64; ++shift) {
        GuardedText text(everyByte, shift);
        Rotate(text);
        ASSERT_EQ(text.text(), expected) << "at 64-byte alignment plus " << shift;
        Rotate(text);
        ASSERT_EQ(text.text(), everyByte) << "not its own inverse at shift " << shift;
        ASSERT_EQ(text.GuardsChanged(), 0u) << "at shift " << shift;
    }
}

// Each length up to past two rounds of the widest unrolled loop (four 64-byte vectors) plus
// both ends, from starts on and around the 16-, 32- and 64-byte boundaries: the lengths where
// an end is mishandled, read or written once too often, or written beyond.
TEST_P(CipherKernels, RotatesEveryLengthFromEveryKindOfStartAndNothingAround) {
    const std::string source = EdgeHeavyText(700, 7);
    for (const std::size_t misalignment : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 48u, 63u}) {
        for (std::size_t length = 0; length <= source.size(); ++length) {
            const std::string_view original = std::string_view(source).substr(0, length);
            GuardedText text(original, misalignment);
            Rotate(text);
            ASSERT_EQ(text.text(), Expected(Cipher().expected, original))
                << "length " << length << " at 64-byte alignment plus " << misalignment;
            ASSERT_EQ(text.GuardsChanged(), 0u)
                << "length " << length << " at 64-byte alignment plus " << misalignment;
        }
    }
}

TEST_P(CipherKernels, RotatesAFewMegabytesAsTheTableSays) {
    const std::string original = EdgeHeavyText((3u << 20) + 77, 11);
    GuardedText text(original, 5);
    Rotate(text);
    EXPECT_TRUE(text.text() == Expected(Cipher().expected, original));
    EXPECT_EQ(text.GuardsChanged(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, CipherKernels,
                         testing::Combine(testing::ValuesIn(WaysToRotate()),
                                          testing::ValuesIn(kCiphers)),
                         [](const testing::TestParamInfo<WayAndCipher>& info) {
                             return std::get<0>(info.param).name + "_" +
                                    std::get<1>(info.param).name;
                         });

// Names the case in a failure instead of printing its table.
void PrintTo(const WayAndCipher& c, std::ostream* out) {
    *out << std::get<0>(c).name << " " << std::get<1>(c).name;
}

TEST(RotationCiphers, EveryKernelTheProcessorHasIsListedWidestLast) {
    std::vector<std::string> expected{"baseline"};
    if (HasAvx2()) {
        expected.push_back("avx2");
    }
    if (HasAvx512Bw()) {
        expected.push_back("avx512bw");
    }
    std::vector<std::string> listed;
    for (const CipherKernel& kernel : KernelsThisProcessorRuns()) {
        listed.push_back(kernel.name);
    }
    EXPECT_EQ(listed, expected);
}

struct ExampleCase {
    Rotation rotation;
    std::string_view in;
    std::string_view out;
};

TEST(RotationCiphers, KnownExamples) {
    const ExampleCase cases[] = {
        {Rotation::Rot13, "Hello, World 2001", "Uryyb, Jbeyq 2001"},
        {Rotation::Rot13Numbers, "Hello, World 2001", "Uryyb, Jbeyq 7556"},
        {Rotation::Rot47, "Hello", "w6==@"},
        {Rotation::Rot47, "~!P", "OP!"},
        {Rotation::Rot13Numbers, " \x7f\r\n\t\xe9", " \x7f\r\n\t\xe9"},
        {Rotation::Rot47, " \x7f\r\n\t\xe9", " \x7f\r\n\t\xe9"},
        // Latin-1 letters and UTF-8 sequences are bytes from 0x80 up: untouched.
        {Rotation::Rot13, "\xc3\xa9t\xc3\xa9", "\xc3\xa9g\xc3\xa9"},
        {Rotation::Rot47, "\xc3\xa9t\xc3\xa9",
         "\xc3\xa9"
         "E"
         "\xc3\xa9"},
    };
    for (const ExampleCase& c : cases) {
        std::string text(c.in);
        Apply(c.rotation, text.data(), text.size());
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

} // namespace
