/*
 * Checks how a file's Unicode form is told from its first bytes, with and without a byte order
 * mark. EncodingByZeroBytes judges by where the zero bytes fall in a sample and by the size of the
 * whole file, and gives nothing when they do not fit; EncodingMarkedBy reads a mark, and
 * ByteOrderMark gives the mark of an encoding. The samples are built from UTF-8 constants by
 * Utf16Bytes and Utf32Bytes in either byte order.
 */
#include "encodings/FileEncoding.h"

#include "Utf16Bytes.h"

#include <QString>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using namespace std::string_literals;

// Going through QString joins surrogate pairs, so a character past U+FFFF gives one unit of four
// bytes. The shift picks the byte and the cast keeps its low eight bits: U+1F600 is 00 F6 01 00 in
// little-endian order and 00 01 F6 00 in big-endian.
std::string Utf32Bytes(const std::string& utf8, bool bigEndian) {
    std::string bytes;
    for (const char32_t c :
         QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toStdU32String()) {
        for (int i = 0; i < 4; ++i) {
            bytes += static_cast<char>(c >> (bigEndian ? 24 - 8 * i : 8 * i));
        }
    }
    return bytes;
}

// Appends by the string's own length, so a piece with NUL bytes is repeated whole, provided it was
// made with the s suffix; a plain literal would end at its first NUL.
std::string Repeated(const std::string& text, std::size_t times) {
    std::string all;
    for (std::size_t i = 0; i < times; ++i) {
        all += text;
    }
    return all;
}

// 46 characters, hence 92 bytes in UTF-16 and 184 in UTF-32; the sizes 93 and 186 in the cases
// below are built on these and must follow if the line changes.
const std::string kEnglish = "The quick brown fox jumps over the lazy dog.\r\n";
// Cyrillic letters have 04 as their high byte, so in UTF-16 only the four spaces and the line
// break give zeros: 6 of a line's 52 bytes.
const std::string kRussian = "\u0421\u044a\u0435\u0448\u044c \u0436\u0435 \u0435\u0449\u0451 "
                             "\u044d\u0442\u0438\u0445 \u043c\u044f\u0433\u043a\u0438\u0445\r\n";
// A line of Chinese without a space, "一" (U+4E00, a zero low byte) at its start.
const std::string kChinese = "\u4e00" +
                             Repeated("\u4e2a\u4eba\u5728\u4e2d\u56fd\u7684\u5730\u65b9", 5) +
                             "\u6709\u70b9\u591a\u4e86\u3002\r\n";
// Past U+FFFF the third byte of a UTF-32 unit is 01, not zero, so the top byte is the only one
// that is zero in all four characters.
const std::string kEmoji = "\U0001F600\U0001F389\U0001F44D\U0001F680";

// The zero bytes of a file's first bytes tell UTF-32 from UTF-16 and either byte order, in Latin,
// Cyrillic and Chinese text, emoji, a one-line file; UTF-8 and code-page texts, which have no zero
// bytes, and files whose zeros fall anyhow or whose size is no whole number of units, are none.
TEST(FileEncoding, TheZeroBytesTellUtf16AndUtf32WithoutAMark) {
    using Form = FileEncoding::Form;
    // An empty form means that the sample must be taken for none of the four.
    struct Case {
        const char* name;
        std::string sample;
        std::optional<Form> form;
        std::uint64_t fileSize = 0; // the sample's own when 0
    };
    // Zeros on the wrong side do not rule a form out by themselves: a Chinese line in UTF-16 has
    // one zero low byte, from U+4E00, against two zero high bytes, from CR and LF. "a\0\0bcd" has
    // as many on one side as on the other and is none. The lone surrogates have their zeros on one
    // side only, but D83D is followed by a plain a, which no valid UTF-16 allows. The sample of 31
    // bytes ends inside its 16th unit, yet passes because the file's size, 1000, is even.
    const Case cases[] = {
        {"UTF-16 LE, English", Utf16Bytes(Repeated(kEnglish, 10), false), Form::Utf16LittleEndian},
        {"UTF-16 BE, English", Utf16Bytes(Repeated(kEnglish, 10), true), Form::Utf16BigEndian},
        {"UTF-16 LE, Russian", Utf16Bytes(Repeated(kRussian, 10), false), Form::Utf16LittleEndian},
        {"UTF-16 BE, Russian", Utf16Bytes(Repeated(kRussian, 10), true), Form::Utf16BigEndian},
        {"UTF-16 LE, Chinese", Utf16Bytes(Repeated(kChinese, 10), false), Form::Utf16LittleEndian},
        {"UTF-16 BE, Chinese", Utf16Bytes(Repeated(kChinese, 10), true), Form::Utf16BigEndian},
        {"UTF-16 LE, one letter and a line break", Utf16Bytes("A\n", false),
         Form::Utf16LittleEndian},
        {"UTF-16 BE, one letter", Utf16Bytes("A", true), Form::Utf16BigEndian},
        {"UTF-32 LE, English", Utf32Bytes(kEnglish, false), Form::Utf32LittleEndian},
        {"UTF-32 BE, English", Utf32Bytes(kEnglish, true), Form::Utf32BigEndian},
        {"UTF-32 LE, Russian", Utf32Bytes(kRussian, false), Form::Utf32LittleEndian},
        {"UTF-32 BE, Chinese", Utf32Bytes(kChinese, true), Form::Utf32BigEndian},
        {"UTF-32 LE, emoji", Utf32Bytes(kEmoji, false), Form::Utf32LittleEndian},
        {"UTF-32 BE, emoji", Utf32Bytes(kEmoji, true), Form::Utf32BigEndian},
        {"UTF-32 LE, one letter", Utf32Bytes("A", false), Form::Utf32LittleEndian},
        {"a sample cut inside a unit", Utf16Bytes(kEnglish, false).substr(0, 31),
         Form::Utf16LittleEndian, 1000},
        {"ASCII", Repeated(kEnglish, 10), {}},
        {"UTF-8, Russian", Repeated(kRussian, 10), {}},
        {"Windows-1252",
         Repeated("\x93"
                  "Caf\xe9\x94 na\xefve\r\n",
                  10),
         {}},
        {"UTF-8 with a few NUL bytes", kRussian + "\0\0"s + kRussian, {}},
        {"ASCII with one NUL byte", Repeated(kEnglish, 10) + "x\0"s + Repeated(kEnglish, 10), {}},
        {"UTF-16 LE of ASCII followed by a UTF-8 letter",
         Utf16Bytes(Repeated(kEnglish, 10), false) + "\xc3\xa9"s,
         {}},
        {"nothing but zero bytes", std::string(4096, '\0'), {}},
        {"zeros in both halves", Repeated("a\0\0bcd"s, 50), {}},
        {"lone surrogates",
         Repeated("\x3d\xd8"
                  "a\0"s,
                  50),
         {}},
        {"UTF-16 of an odd size", Utf16Bytes(kEnglish, false), {}, 93},
        {"UTF-32 of a size that is even only", Utf32Bytes(kEnglish, false), {}, 186},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) {
        // The size is given apart from the sample, which may be only the file's start; whole units
        // are counted on the file, not on the sample.
        const std::optional<FileEncoding> found =
            EncodingByZeroBytes(c.sample, c.fileSize != 0 ? c.fileSize : c.sample.size());
        EXPECT_EQ(found.has_value(), c.form.has_value()) << c.name;
        // A mismatch above is only noted and the loop goes on, so both sides are checked before
        // either is read.
        if (found && c.form) {
            EXPECT_EQ(found->form, *c.form) << c.name;
            // The form was worked out from the zeros, so the result must not claim a mark that the
            // file does not have.
            EXPECT_FALSE(found->marked) << c.name;
        }
    }
}

// UTF-32 LE's mark starts with UTF-16 LE's, and is taken first.
TEST(FileEncoding, EachMarkIsRead) {
    // FF FE 00 is one byte short of UTF-32's mark, so it stays UTF-16 LE, while 00 00 FF FE is no
    // mark in any order and gives Bytes.
    const std::pair<std::string, FileEncoding> cases[] = {
        {"\xEF\xBB\xBFx", FileEncoding::Utf8WithMark},
        {"\xFF\xFEx\0"s, FileEncoding::Utf16LittleEndian},
        {"\xFE\xFF\0x"s, FileEncoding::Utf16BigEndian},
        {"\xFF\xFE\0\0"s, FileEncoding::Utf32LittleEndian},
        {"\0\0\xFE\xFF"s, FileEncoding::Utf32BigEndian},
        {"\0\0\xFF\xFE"s, FileEncoding::Bytes},
        {"\xFF\xFE\0"s, FileEncoding::Utf16LittleEndian},
    };
    for (const auto& [start, encoding] : cases) {
        EXPECT_EQ(EncodingMarkedBy(start), encoding) << testing::PrintToString(start);
        // The way back: the mark given for the encoding must be the very bytes the sample starts
        // with, whatever text follows them.
        EXPECT_EQ(ByteOrderMark(encoding), start.substr(0, ByteOrderMark(encoding).size()));
    }
}

} // namespace
