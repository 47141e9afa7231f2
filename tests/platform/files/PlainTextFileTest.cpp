/*
 * Writes raw bytes to files, loads them as text, saves them and compares bytes again. The usual
 * path sets an encoding with ReadAs or offers code pages with TryCodePages, then calls Measure,
 * which settles the encoding and the sizes, then ReadAll, which hands over the text in blocks with
 * its breaks as CR LF; SavePlainTextFile then writes it in the encoding the reader reports. Other
 * tests cover files that are refused or change between the two passes, and saves that fail or are
 * stopped, after which the old content and the number of folder entries must be as before.
 */
#include "files/PlainTextFile.h"

#include "FileBytes.h"
#include "SmallFileSystem.h"
#include "Utf16Bytes.h"
#include "errors/Exceptions.h"
#include "files/PlainTextSave.h"

#include <QLocale>
#include <QString>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <system_error>
#if !defined(_WIN32)
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

using namespace std::string_literals;

// Gives each test an empty folder of its own and removes it afterwards, so tests may count the
// folder's entries to find leftovers of a save.
class PlainTextFile : public testing::Test {
protected:
    void SetUp() override {
        // The quotation marks of the messages, whatever the machine's language.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // The process number keeps test programs that run side by side apart, and the test's name
        // keeps the tests within one program apart.
        dir_ = fs::temp_directory_path() /
               ("quirlpad-files-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Entries cannot be removed from a folder its owner may not write, so the rights come back
        // first. This opens only the top folder; a test that closes a folder inside it must open
        // that one itself.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir_);
    }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // Counts names rather than files: a file with two hard links counts twice, and what lies
    // inside subfolders is not counted.
    std::size_t EntriesInDir() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), {}));
    }

    // An empty folder but for doc.txt with old content, which may have a second name, so that
    // a save writes it in place.
    void StartWithOldDocument(bool secondName) {
        // Callers use this once per round of a loop. A second name left from the round before
        // would make the next save write in place when a new file is wanted, and would make
        // create_hard_link throw because the name exists.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        WriteFileBytes(Path("doc.txt"), "the old content");
        if (secondName) {
            fs::create_hard_link(Path("doc.txt"), Path("other-name.txt"));
        }
    }

    fs::path dir_;
};

// Error is named by the caller and Call is deduced. An exception that is neither Error nor derived
// from it passes through and is reported by GoogleTest itself. The message is compared whole, so
// the path, the reason and the words between them all count.
template <typename Error, typename Call> void ExpectError(Call call, const std::string& message) {
    try {
        call();
        ADD_FAILURE() << "no error, expected: " << message;
    } catch (const Error& error) {
        EXPECT_EQ(error.Message(), message);
    }
}

// As its bytes, unless marked.
std::string LoadPlainTextFile(const std::string& path) {
    PlainTextReader reader(path);
    // No code page is offered, and the tests that load through here rely on stray bytes such as FF
    // coming back unchanged.
    reader.TryCodePages({});
    reader.Measure();
    std::string text;
    reader.ReadAll([&text](std::string_view block) { text += block; });
    return text;
}

// UTF-8 text as UTF-32 bytes, by Qt's conversion, for checking our own.
std::string Utf32Bytes(const std::string& utf8, bool bigEndian) {
    std::string bytes;
    for (const char32_t c :
         QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toStdU32String()) {
        for (int i = 0; i < 4; ++i) {
            // Takes the lowest byte first for little endian and the highest first for big endian:
            // U+20AC gives AC 20 00 00 or 00 00 20 AC. The input must be valid UTF-8, as Qt puts
            // U+FFFD in place of anything else.
            bytes += static_cast<char>(c >> (bigEndian ? 24 - 8 * i : 8 * i));
        }
    }
    return bytes;
}

std::string EveryByteValue() {
    std::string bytes;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    return bytes;
}

TEST_F(PlainTextFile, OpenAndSaveAgainKeepsEveryByteButLineBreaks) {
    struct Case {
        const char* name;
        std::string file;
        std::string text;
    };
    std::string everyByteAsText = EveryByteValue();
    // The four bytes 0A 0B 0C 0D stand at offset 10 and become six, with 0B and 0C untouched
    // between the two breaks, so 256 bytes become 258.
    everyByteAsText.replace(0x0a, 4, "\r\n\x0b\x0c\r\n"); // lone LF and lone CR become CR LF
    const Case cases[] = {
        {"every byte value", EveryByteValue(), everyByteAsText},
        {"invalid UTF-8", "\xc3\x28 \xa0\xa1 \xf0\x28\x8c\xbc\r\n\xff",
         "\xc3\x28 \xa0\xa1 \xf0\x28\x8c\xbc\r\n\xff"},
        {"no final line break", "one\ntwo", "one\r\ntwo"},
        {"zero bytes", "", ""},
        {"mixed breaks", "a\r\nb\nc\rd", "a\r\nb\r\nc\r\nd"},
    };
    for (const Case& c : cases) {
        WriteFileBytes(Path("in.txt"), c.file);
        const std::string text = LoadPlainTextFile(Path("in.txt"));
        EXPECT_EQ(text, c.text) << c.name;
        // With no encoding named, the text's bytes are written as they are, so the new file equals
        // the normalized text and not the input. Loading it once more must change nothing: a CR LF
        // may not grow into two breaks.
        SavePlainTextFile(Path("out.txt"), text);
        EXPECT_EQ(ReadFileBytes(Path("out.txt")), c.text) << c.name;
        EXPECT_EQ(LoadPlainTextFile(Path("out.txt")), c.text) << c.name << ": not stable";
    }
}

TEST_F(PlainTextFile, AMarkedFileGivesItsTextAndIsWrittenBackAsItWas) {
    struct Case {
        const char* name;
        std::string file;
        FileEncoding encoding;
        std::string text;
    };
    // Has characters of one, two, three and four UTF-8 bytes, the last a surrogate pair in UTF-16.
    // Its breaks are CR LF already, so a save must give back the file byte for byte.
    const std::string text = "H\xC3\xA9llo \xE2\x82\xAC\r\n\xF0\x9D\x84\x9E x\r\n";
    // FF FE begins the marks of both UTF-16 LE and UTF-32 LE, and only the 00 00 after it tells
    // them apart. A file of nothing but FF FE is thus empty UTF-16 text, while FF FD is no mark
    // and stays as two bytes of text.
    const Case cases[] = {
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + text, FileEncoding::Utf8WithMark, text},
        {"UTF-16 LE", "\xFF\xFE" + Utf16Bytes(text, false), FileEncoding::Utf16LittleEndian, text},
        {"UTF-16 BE", "\xFE\xFF" + Utf16Bytes(text, true), FileEncoding::Utf16BigEndian, text},
        {"UTF-32 LE", "\xFF\xFE\0\0"s + Utf32Bytes(text, false), FileEncoding::Utf32LittleEndian,
         text},
        {"UTF-32 BE", "\0\0\xFE\xFF"s + Utf32Bytes(text, true), FileEncoding::Utf32BigEndian, text},
        {"only a mark", "\xFF\xFE", FileEncoding::Utf16LittleEndian, ""},
        {"only UTF-32's mark", "\0\0\xFE\xFF"s, FileEncoding::Utf32BigEndian, ""},
        {"not a mark", "\xFF\xFD", FileEncoding::Bytes, "\xFF\xFD"},
    };
    for (const Case& c : cases) {
        WriteFileBytes(Path("in.txt"), c.file);
        PlainTextReader reader(Path("in.txt"));
        reader.TryCodePages({});
        const PlainTextReader::TextShape shape = reader.Measure();
        EXPECT_EQ(reader.Encoding(), c.encoding) << c.name;
        std::string loaded;
        reader.ReadAll([&loaded](std::string_view block) { loaded += block; });
        EXPECT_EQ(loaded, c.text) << c.name;
        // The size is that of the UTF-8 text handed over, without the mark: the UTF-32 file that
        // is only a four-byte mark measures 0.
        EXPECT_EQ(shape.size, c.text.size()) << c.name;
        // The loaded text no longer has the mark, so the encoding passed here is what makes the
        // save write it again.
        SavePlainTextFile(Path("out.txt"), loaded, c.encoding);
        EXPECT_EQ(ReadFileBytes(Path("out.txt")), c.file) << c.name;
    }
}

// Every file of a public corpus of texts in many languages and encodings (uchardet's own test
// files) comes back from Open and Save as its bytes, but its line breaks, which become CR LF: East
// Asian, ISO-2022 and the code pages no detector tells apart alike. UTF-16 and UTF-32 have their
// line breaks in units, as the tests above show.
TEST_F(PlainTextFile, EveryFileOfTheCorpusIsSavedAsItsBytes) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(QUIRLPAD_ENCODING_CORPUS)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || name.starts_with("utf-16") || name.starts_with("utf-32") ||
            name == "README.md") {
            continue;
        }
        ++files;
        const std::string bytes = ReadFileBytes(entry.path().string());
        std::string breaksMadeCrLf;
        for (std::size_t at = 0; at < bytes.size(); ++at) {
            if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') {
                // The CR of a CR LF is dropped here and the LF after it, met in the next round,
                // adds both bytes. A CR followed by anything else adds both itself.
                continue;
            }
            breaksMadeCrLf += bytes[at] == '\r' || bytes[at] == '\n' ? std::string("\r\n")
                                                                     : std::string(1, bytes[at]);
        }
        PlainTextReader reader(entry.path().string());
        // Neither ReadAs nor TryCodePages is called, so the encoding is what the reader finds by
        // itself, and the save must use that same one to get the bytes back.
        reader.Measure();
        std::string text;
        reader.ReadAll([&text](std::string_view piece) { text += piece; });
        SavePlainTextFile(Path("out.txt"), text, reader.Encoding());
        EXPECT_EQ(ReadFileBytes(Path("out.txt")), breaksMadeCrLf) << entry.path();
    }
    // Without a lower bound, a corpus folder that exists but is empty would pass with nothing
    // checked.
    EXPECT_GE(files, 100);
}

// A file in a one-byte code page, told or found, is read as the characters its bytes stand for
// and written back as those bytes, every byte value of every code page included; a UTF-8 file
// with a stray byte stays its bytes and tells how many are not UTF-8.
TEST_F(PlainTextFile, AFileIsReadInItsEncodingAndWrittenBackAsItsBytes) {
    struct Case {
        const char* name;
        std::string file;
        // When set, it goes to ReadAs before measuring; when empty, the reader has to find the
        // encoding.
        std::optional<FileEncoding> given;
        std::vector<int> codePages; // tried when none is given
        FileEncoding encoding;
        std::string text;
        // How many bytes of the loaded text are not UTF-8. It is 0 for text read through a code
        // page, which comes out as UTF-8, and 1 for a UTF-8 text with one stray E9.
        std::uint64_t notUtf8;
    };
    // The literal is split after \x93 because a hex escape takes in every hex digit that follows,
    // and C, a and f are hex digits. The split before "e" and "5" in the stray sample has the same
    // reason.
    const std::string sample = "\x93"
                               "Caf\xe9\x94 costs 5 \x80 \x96 na\xefve \x85 it\x92s\r\n";
    const std::string sampleText = "\u201c"
                                   "Caf\u00e9\u201d costs 5 \u20ac \u2013 na\u00efve "
                                   "\u2026 it\u2019s\r\n";
    const std::string stray = "Gr\xc3\xbc\xc3\x9f"
                              "e caf\xe9 \xe2\x82\xac"
                              "5";
    // These bytes are letters in Windows-1251 as well: F0 is П in KOI8-R but р there. Whether a
    // byte has a character in a page is therefore not enough to choose between the two.
    const std::string koi8 = "\xf0\xd2\xc9\xd7\xc5\xd4, \xcd\xc9\xd2";
    // Ά is A2 in ISO-8859-7 and ¶ (B6) in Windows-1253, as the file's own code page tells.
    const std::string greekText =
        "\u0386\u03bd\u03bf\u03b9\u03be\u03b7 \u03c3\u03c4\u03b7\u03bd "
        "\u0391\u03b8\u03ae\u03bd\u03b1, \u03ba\u03b1\u03bb\u03bf\u03ba"
        "\u03b1\u03af\u03c1\u03b9 \u03c3\u03c4\u03b7 "
        "\u0398\u03b5\u03c3\u03c3\u03b1\u03bb\u03bf\u03bd\u03af\u03ba"
        "\u03b7. \u0397 \u0395\u03bb\u03bb\u03ac\u03b4\u03b1 "
        "\u03b5\u03af\u03bd\u03b1\u03b9 \u03c7\u03ce\u03c1\u03b1 "
        "\u03c4\u03b7\u03c2 \u0395\u03c5\u03c1\u03ce\u03c0\u03b7\u03c2.\r\n";
    std::string greekFile;
    CodePageEncoder(*CodePage::Numbered(28597)).Append(greekText, greekFile);
    // The ISO-2022-JP case selects the same character set twice in a row with ESC $ B and ends
    // without going back to ASCII. Read as Japanese it could not be saved as the same bytes, so it
    // must stay the plain ASCII it also is. In the last case the encoding told is UTF-8, but the
    // mark in the file makes it Utf8WithMark, so that a save keeps the mark.
    std::vector<Case> cases = {
        {"Windows-1252, found", sample, {}, {1252}, FileEncoding::InCodePage(1252), sampleText, 0},
        {"UTF-8 with a stray byte", stray, {}, {1252}, FileEncoding::Utf8, stray, 1},
        {"KOI8-R among the Cyrillic code pages",
         koi8,
         {},
         {1251, 20866, 866},
         FileEncoding::InCodePage(20866),
         "\u041f\u0440\u0438\u0432\u0435\u0442, \u043c\u0438\u0440",
         0},
        {"ISO-2022-JP a save would not write back stays what it is without a detector",
         "\x1b$B0!\x1b$B0!\x1b(B \x1b$B0!",
         {},
         {1252},
         FileEncoding::Utf8,
         "\x1b$B0!\x1b$B0!\x1b(B \x1b$B0!",
         0},
        {"ISO-8859-7 found by the detector where the user's code page is Windows-1252",
         greekFile,
         {},
         {1252},
         FileEncoding::InCodePage(28597),
         greekText,
         0},
        {"Windows-1251 told",
         "\x88 \xc6",
         FileEncoding::InCodePage(1251),
         {},
         FileEncoding::InCodePage(1251),
         "\u20ac \u0416",
         0},
        {"UTF-8 told, with a mark",
         "\xef\xbb\xbf"
         "caf\xe9",
         FileEncoding::Utf8,
         {},
         FileEncoding::Utf8WithMark,
         "caf\xe9",
         1},
    };
    std::string everyByteAsBytes = EveryByteValue();
    everyByteAsBytes.replace(0x0a, 4, "\r\n\x0b\x0c\r\n");
    for (const CodePage& page : CodePage::All()) {
        const CodePageDecoder decoder(page);
        std::string text;
        // The expected text is decoded from bytes whose breaks are CR LF already, then compared
        // with what the reader makes of the 256 raw bytes.
        decoder.Append(everyByteAsBytes, text);
        // The page is told and not searched for, as one of each byte value gives no sign of a
        // language to find it by.
        cases.push_back({"every byte value",
                         EveryByteValue(),
                         FileEncoding::InCodePage(page.Number()),
                         {},
                         FileEncoding::InCodePage(page.Number()),
                         text,
                         0});
    }
    for (const Case& c : cases) {
        WriteFileBytes(Path("in.txt"), c.file);
        PlainTextReader reader(Path("in.txt"));
        // ReadAs and TryCodePages come before Measure, which is where the encoding is settled. The
        // cases that are told their encoding have an empty list of code pages.
        if (c.given) {
            reader.ReadAs(*c.given);
        }
        std::vector<CodePage> codePages;
        for (const int number : c.codePages) {
            codePages.push_back(*CodePage::Numbered(number));
        }
        reader.TryCodePages(codePages);
        const PlainTextReader::TextShape shape = reader.Measure();
        EXPECT_EQ(reader.Encoding(), c.encoding) << c.name;
        EXPECT_EQ(shape.notUtf8, c.notUtf8) << c.name;
        std::string loaded;
        reader.ReadAll([&loaded](std::string_view block) { loaded += block; });
        EXPECT_EQ(loaded, c.text) << c.name << " " << c.encoding.codePage;
        EXPECT_EQ(shape.size, c.text.size()) << c.name;
        SavePlainTextFile(Path("out.txt"), loaded, reader.Encoding());
        // Only the files of every byte value hold a lone LF and a lone CR. The others have CR LF
        // or no break at all and must come back exactly.
        const bool breaksNormalized = c.file == EveryByteValue();
        EXPECT_EQ(ReadFileBytes(Path("out.txt")), breaksNormalized ? everyByteAsBytes : c.file)
            << c.name << " " << c.encoding.codePage;
    }
}

// A file the detector takes for an East Asian code page from its first bytes is read in it,
// whatever the rest holds (here more UTF-8 than Shift_JIS), and is measured in its bytes there, as
// the ciphers take them: its line breaks made CR LF, as its save writes them.
TEST_F(PlainTextFile, AnEastAsianFileIsMeasuredInTheBytesItIsWrittenIn) {
    const std::string japanese = "\x93\xfa\x96\x7b\x8c\xea\x82\xcc\x95\xb6\x8f\xcd\x82\xc5\x82\xb7"
                                 "\x81\x42\x93\x8c\x8b\x9e\x82\xcd\x93\xfa\x96\x7b\x82\xcc\x8e\xf1"
                                 "\x93\x73\x82\xc5\x81\x41\x91\xe5\x82\xab\x82\xc8\x93\x73\x8e\x73"
                                 "\x82\xc5\x82\xb7\x81\x42\n";
    std::string file;
    // The Japanese fills about 70,000 of some 400,000 bytes and the rest is UTF-8, so a choice
    // weighed over the whole file would go the other way. Windows-1252 is offered below as well
    // and must not be taken.
    while (file.size() < 70000) {
        file += japanese;
    }
    while (file.size() < 400000) {
        file += "Gr\xc3\xbc\xc3\x9f\xc3\xa9 \xe2\x82\xac\r";
    }
    WriteFileBytes(Path("in.txt"), file);
    PlainTextReader reader(Path("in.txt"));
    reader.TryCodePages({*CodePage::Numbered(1252)});
    const PlainTextReader::TextShape shape = reader.Measure();
    EXPECT_EQ(reader.Encoding(), FileEncoding::InMultiByteCodePage(932));
    std::string loaded;
    reader.ReadAll([&loaded](std::string_view block) { loaded += block; });
    SavePlainTextFile(Path("out.txt"), loaded, reader.Encoding());
    const std::string saved = ReadFileBytes(Path("out.txt"));
    // Each Japanese line ends in a lone LF and each UTF-8 line in a lone CR, so every line gains
    // one byte when saved.
    EXPECT_GT(saved.size(), file.size());
    // The count is in bytes of the code page after the breaks are made CR LF. It is not
    // shape.size, which counts the same text as UTF-8, where a Japanese character of two bytes
    // takes three.
    EXPECT_EQ(shape.pageBytes, saved.size());
}

// A text the file's encoding cannot hold stops the save, naming what it cannot hold: found after
// a first piece is written to a new file, which goes, and before a byte is written in place.
TEST_F(PlainTextFile, ASaveOfATextItsEncodingCannotHoldLeavesTheOldFile) {
    // The fault comes after 17 MiB of plain letters, far enough for a new file to have received a
    // piece before the save meets it.
    const std::string firstPiece(std::size_t{17} << 20, 'a');
    const std::string utf16Fault = "the file is UTF-16, which holds characters only, and the text "
                                   "has bytes that are not UTF-8 characters";
    struct Case {
        const char* name;
        std::string text;
        FileEncoding encoding;
        std::string reason;
    };
    // D0 96 is the whole letter Ж, which the message can quote. D0 alone is only the first half of
    // a character, so U+FFFD is shown in its place.
    const Case cases[] = {
        {"a character Windows-1252 lacks", firstPiece + "\xd0\x96", FileEncoding::InCodePage(1252),
         "the file is Windows-1252, which has no \u201c\u0416\u201d"},
        {"a character cut off at the end", firstPiece + "\xd0", FileEncoding::InCodePage(1251),
         "the file is Windows-1251, which has no \u201c\uFFFD\u201d"},
        {"a byte that is not UTF-8 in UTF-16", firstPiece + "\xe9", FileEncoding::Utf16LittleEndian,
         utf16Fault},
        {"a byte that is not UTF-8 in UTF-32", firstPiece + "\xe9", FileEncoding::Utf32BigEndian,
         "the file is UTF-32, which holds characters only, and the text has bytes that are not "
         "UTF-8 characters"},
    };
    for (const Case& c : cases) {
        for (const bool inPlace : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (inPlace ? ", in place" : ", new file"));
            StartWithOldDocument(inPlace);
            const std::size_t entries = EntriesInDir();
            std::size_t written = 0;
            // The first function is told the size of each piece written. The second, called just
            // before the old file is replaced, is left empty here.
            const SaveProgress counted{[&written](std::size_t n) { written += n; }, {}};
            ExpectError<EWriteError>(
                [&] { SavePlainTextFile(Path("doc.txt"), c.text, c.encoding, counted); },
                "Failed to Save Stream: cannot write " + Path("doc.txt") + ": " + c.reason);
            // In place, the whole text must be checked before the first write, since writing would
            // destroy the old content; no bytes are reported then. A new file can be written until
            // the fault is met and then thrown away.
            EXPECT_EQ(written > 0, !inPlace);
            const std::string after = ReadFileBytes(Path("doc.txt"));
            // Compared inside EXPECT_TRUE so that a failure prints a size, where EXPECT_EQ would
            // print a text of 17 MiB.
            EXPECT_TRUE(after == "the old content") << after.size() << " bytes";
            EXPECT_EQ(EntriesInDir(), entries);
        }
    }
}

// Line breaks become CR LF in UTF-16 as in bytes, also where a block ends between a CR and its
// LF or inside a surrogate pair.
TEST_F(PlainTextFile, AUtf16FileIsReadWholeAcrossBlocks) {
    const std::string line = "\xF0\x9D\x84\x9E line\r";
    std::string text;
    while (text.size() < (3u << 20)) {
        // The size runs 0, 11, 21, 32, 42, so every other line gets an LF after its CR. Two lines
        // take 34 bytes in UTF-16, which divides no power of two, so the ends of blocks of such a
        // size fall at shifting places: inside a pair, between CR and LF, or elsewhere.
        text += line + (text.size() % 3 == 0 ? "\n" : "");
    }
    WriteFileBytes(Path("big.txt"), "\xFE\xFF" + Utf16Bytes(text, true));
    std::string expected;
    for (std::size_t at = 0; at < text.size(); ++at) {
        expected += text[at];
        // The text has no LF without a CR before it, so only a CR that lacks its LF needs one
        // added.
        if (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n')) {
            expected += '\n';
        }
    }
    EXPECT_EQ(LoadPlainTextFile(Path("big.txt")), expected);
}

// A file in UTF-16 or UTF-32, marked or not, is read in its units, its line breaks made CR LF as
// characters and never as bytes (U+0D0A is 0D 0A in UTF-16 BE, U+010A holds 0A), and is written
// back byte for byte once its line breaks are CR LF. A unit that is no character (a lone
// surrogate, a value past U+10FFFF) is held as its sequence, shown as blobs, and kept.
TEST_F(PlainTextFile, AFileInUnitsIsReadInThemAndWrittenBackByteForByte) {
    using Form = FileEncoding::Form;
    // Each of the last four characters has a byte that looks like a break: U+020D holds 0D, and
    // U+1030A is 00 01 03 0A in UTF-32 and ends in the unit DF0A in UTF-16. A search for breaks
    // byte by byte would split them.
    const std::string characters = "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80 \xE0\xB4\x8A"
                                   "\xC4\x8A\xC8\x8D\xF0\x90\x8C\x8A\r\n"; // ഊ Ċ ȍ 𐌊
    const std::string text = characters + "A line\r\n" + characters + "end";
    // Five breaks: LF, CR, CR LF, LF, CR. The CR LF in the middle must stay one, and the LF and CR
    // at the end are two, as an LF followed by a CR is no pair.
    const std::string lineBreaks = "lf\ncr\rcrlf\r\n\n\r";
    const std::string lineBreaksText = "lf\r\ncr\r\ncrlf\r\n\r\n\r\n";
    struct Case {
        const char* name;
        std::string file;
        Form form;
        std::string text;
        std::string saved; // the file's own bytes when empty
    };
    std::vector<Case> cases;
    for (const bool big : {false, true}) {
        const std::string utf16Mark = big ? "\xFE\xFF" : "\xFF\xFE";
        // The s suffix keeps the zero bytes, at which a string made from a bare literal would end.
        const std::string utf32Mark = big ? "\0\0\xFE\xFF"s : "\xFF\xFE\0\0"s;
        const Form utf16 = big ? Form::Utf16BigEndian : Form::Utf16LittleEndian;
        const Form utf32 = big ? Form::Utf32BigEndian : Form::Utf32LittleEndian;
        // Writes one raw unit, since Utf16Bytes starts from UTF-8 text and a lone surrogate has no
        // UTF-8 to start from. unit32 does the same for values that are no characters.
        const auto unit16 = [big](std::uint16_t u) {
            return big ? std::string{static_cast<char>(u >> 8), static_cast<char>(u)}
                       : std::string{static_cast<char>(u), static_cast<char>(u >> 8)};
        };
        const auto unit32 = [big](std::uint32_t u) {
            std::string bytes;
            for (int i = 0; i < 4; ++i) {
                bytes += static_cast<char>(u >> (big ? 24 - 8 * i : 8 * i));
            }
            return bytes;
        };
        cases.push_back({"UTF-16, no mark", Utf16Bytes(text, big), utf16, text, {}});
        cases.push_back({"UTF-16, marked", utf16Mark + Utf16Bytes(text, big), utf16, text, {}});
        cases.push_back({"UTF-32, no mark", Utf32Bytes(text, big), utf32, text, {}});
        cases.push_back({"UTF-32, marked", utf32Mark + Utf32Bytes(text, big), utf32, text, {}});
        cases.push_back({"UTF-16, lone LF and CR", Utf16Bytes(lineBreaks, big), utf16,
                         lineBreaksText, Utf16Bytes(lineBreaksText, big)});
        cases.push_back({"UTF-32, lone LF and CR", utf32Mark + Utf32Bytes(lineBreaks, big), utf32,
                         lineBreaksText, utf32Mark + Utf32Bytes(lineBreaksText, big)});
        // DC00 before D800 is a low half followed by a high one, which is no pair, so each is held
        // by itself. DBFF comes last, so the reader learns only at the end of the file that its
        // partner is missing.
        cases.push_back({"UTF-16, lone surrogates",
                         utf16Mark + Utf16Bytes("ab", big) + unit16(0xDC00) + unit16(0xD800) +
                             Utf16Bytes("\r\n", big) + unit16(0xDBFF),
                         utf16,
                         "ab\xED\xB0\x80\xED\xA0\x80\r\n\xED\xAF\xBF",
                         {}});
        // FFFFFFFF needs all 32 bits, one more than a six-byte sequence has room for, so it is
        // held in seven bytes that start with FE.
        cases.push_back({"UTF-32, marked, units that are no characters",
                         utf32Mark + Utf32Bytes("x ", big) + unit32(0xD800) + unit32(0x110000) +
                             unit32(0xFFFFFFFF) + Utf32Bytes("\r\ny", big),
                         utf32,
                         "x \xED\xA0\x80\xF4\x90\x80\x80\xFE\x83\xBF\xBF\xBF\xBF\xBF\r\ny",
                         {}});
        // Found without a mark where such units are few among characters.
        const std::string many(300, 'x');
        // One bad unit among 303 must not keep the file from being found as UTF-32 without a mark.
        cases.push_back({"UTF-32, no mark, a unit past U+10FFFF",
                         Utf32Bytes(many, big) + unit32(0x7FFFFFFF) + Utf32Bytes("\r\n", big),
                         utf32,
                         many + "\xFD\xBF\xBF\xBF\xBF\xBF\r\n",
                         {}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(
            std::string(c.name) + ", " +
            (c.form == Form::Utf16BigEndian || c.form == Form::Utf32BigEndian ? "BE" : "LE"));
        WriteFileBytes(Path("in.txt"), c.file);
        PlainTextReader reader(Path("in.txt"));
        reader.TryCodePages({*CodePage::Numbered(1252)});
        const PlainTextReader::TextShape shape = reader.Measure();
        EXPECT_EQ(reader.Encoding().form, c.form);
        // Holds for the cases with lone surrogates and values past U+10FFFF too, although the
        // sequences that stand for them are no UTF-8.
        EXPECT_TRUE(shape.utf8);
        std::string loaded;
        reader.ReadAll([&loaded](std::string_view block) { loaded += block; });
        EXPECT_EQ(loaded, c.text);
        EXPECT_EQ(shape.size, c.text.size());
        SavePlainTextFile(Path("out.txt"), loaded, reader.Encoding());
        EXPECT_EQ(ReadFileBytes(Path("out.txt")), c.saved.empty() ? c.file : c.saved);
    }
}

// A file whose mark says UTF-16 or UTF-32 is refused when it holds no whole number of units, in
// the words of its mark; one the user chose to read so, in those of its length.
TEST_F(PlainTextFile, AFileThatIsNoWholeNumberOfUnitsIsRefused) {
    struct Case {
        std::string file;
        std::optional<FileEncoding> chosen;
        std::string reason;
    };
    // Nine bytes, so an odd number for UTF-16. With the z added below it has ten, which is even
    // but no multiple of four.
    const std::string nine = "caf\xC3\xA9\r\nxy";
    // The second case has 2 + 1,048,576 + 1 bytes and the UTF-32 BE one with no mark 3,145,728 +
    // 2, so the leftover bytes come a long way into the file. The last case switches to Japanese
    // with ESC $ B and does not switch back before the end.
    const Case cases[] = {
        {"\xFF\xFE"
         "a",
         {},
         "it is marked as UTF-16 but holds an odd number of bytes, so it is not UTF-16 text"},
        {"\xFE\xFF" + std::string(1 << 20, 'a') + "b",
         {},
         "it is marked as UTF-16 but holds an odd number of bytes, so it is not UTF-16 text"},
        {"\xFF\xFE\0\0"
         "a\0\0"s,
         {},
         "it is marked as UTF-32 but holds a number of bytes that is not a multiple of four, so "
         "it is not UTF-32 text"},
        {"\0\0\xFE\xFF\0\0\0a\0\0"s,
         {},
         "it is marked as UTF-32 but holds a number of bytes that is not a multiple of four, so "
         "it is not UTF-32 text"},
        {nine, FileEncoding::Utf16LittleEndian,
         "its length, an odd number of bytes, cannot be UTF-16 text, whose characters take two "
         "bytes or four"},
        {nine, FileEncoding::Utf16BigEndian,
         "its length, an odd number of bytes, cannot be UTF-16 text, whose characters take two "
         "bytes or four"},
        {nine + "z", FileEncoding::Utf32LittleEndian,
         "its length, not a multiple of four bytes, cannot be UTF-32 text, whose characters take "
         "four bytes each"},
        {std::string(3 << 20, 'a') + "bc", FileEncoding::Utf32BigEndian,
         "its length, not a multiple of four bytes, cannot be UTF-32 text, whose characters take "
         "four bytes each"},
        {"\x1b$B0!", FileEncoding::InMultiByteCodePage(50220),
         "it is not ISO-2022-JP as this program writes it, so a save would change its bytes"},
    };
    for (const Case& c : cases) {
        WriteFileBytes(Path("bad.txt"), c.file);
        ExpectError<EReadError>(
            [&] {
                // The reader is made, measured and read inside the call, so the test holds
                // whichever of these steps throws.
                PlainTextReader reader(Path("bad.txt"));
                if (c.chosen) {
                    reader.ReadAs(*c.chosen);
                }
                reader.Measure();
                reader.ReadAll([](std::string_view) {});
            },
            "Cannot read file " + Path("bad.txt") + ": " + c.reason);
    }
}

// Read again as another encoding, a file is read as that, whatever it holds: UTF-8 in a code page
// (each of its bytes a character), a marked file as UTF-8 (the mark's bytes its first).
TEST_F(PlainTextFile, AFileIsReadAsTheEncodingChosenWhateverItHolds) {
    struct Case {
        const char* name;
        std::string file;
        FileEncoding chosen;
        std::string text;
    };
    const std::string cafe = "caf\xC3\xA9\r\n";
    // Read as UTF-16 LE, 63 61 66 C3 A9 0D 0A 21 gives the units 6163, C366, 0DA9 and 210A: the
    // "!" makes the length even, and CR and LF land in different units, so there is no break to
    // convert. As UTF-32 BE, FF FE 61 00 is the single value FFFE6100, past the last character and
    // so held in seven bytes. The IBM 866 case has 3 MiB of ASCII first, so the chosen page must
    // still apply when the first bytes give no hint of it.
    const Case cases[] = {
        {"UTF-8 as Windows-1252", cafe, FileEncoding::InCodePage(1252), "caf\u00C3\u00A9\r\n"},
        {"UTF-8 as KOI8-R", cafe, FileEncoding::InCodePage(20866), "caf\u0446\u2558\r\n"},
        {"UTF-8 as IBM 866, with an ASCII block before", std::string(3 << 20, 'a') + cafe,
         FileEncoding::InCodePage(866), std::string(3 << 20, 'a') + "caf\u251C\u0439\r\n"},
        {"UTF-16 as UTF-8",
         "\xFF\xFE"
         "a\0"s,
         FileEncoding::Utf8,
         "\xFF\xFE"
         "a\0"s},
        {"UTF-8 as UTF-16", cafe + "!", FileEncoding::Utf16LittleEndian,
         "\u6163\uC366\u0DA9\u210A"},
        {"UTF-16 with a mark as UTF-32",
         "\xFF\xFE"
         "a\0"s,
         FileEncoding::Utf32BigEndian, "\xFE\x83\xBF\xBF\xA6\x84\x80"},
    };
    for (const Case& c : cases) {
        WriteFileBytes(Path("in.txt"), c.file);
        PlainTextReader reader(Path("in.txt"));
        reader.ReadAs(c.chosen);
        const PlainTextReader::TextShape shape = reader.Measure();
        // Only the form is compared here; whether the right code page was used shows in the text
        // below.
        EXPECT_EQ(reader.Encoding().form, c.chosen.form) << c.name;
        std::string loaded;
        reader.ReadAll([&loaded](std::string_view block) { loaded += block; });
        EXPECT_EQ(loaded, c.text) << c.name;
        EXPECT_EQ(shape.size, c.text.size()) << c.name;
    }
}

TEST_F(PlainTextFile, LoadReadsFilesLargerThanOneBlock) {
    std::string file;
    for (int line = 0; file.size() < 3u << 20; ++line) {
        // Odd lines end in LF and even ones in CR LF, and the growing numbers change the line
        // length, so that a block may end at any point of a line.
        file += "line " + std::to_string(line) + (line % 2 ? "\n" : "\r\n");
    }
    WriteFileBytes(Path("big.txt"), file);
    const std::string text = LoadPlainTextFile(Path("big.txt"));
    // A second reader that only measures must come to the same size as the text that was really
    // handed over.
    const PlainTextReader::TextShape shape = PlainTextReader(Path("big.txt")).Measure();
    EXPECT_EQ(shape.size, text.size());
    EXPECT_TRUE(shape.utf8);
    std::string expected;
    for (int line = 0; expected.size() < text.size(); ++line) {
        expected += "line " + std::to_string(line) + "\r\n";
    }
    EXPECT_EQ(text, expected);
}

// Only regular files open, and refusing never waits: a FIFO without a writer would block a
// plain open until one came.
TEST_F(PlainTextFile, LoadRefusesAnythingButARegularFileAtOnce) {
#if defined(_WIN32)
    GTEST_SKIP() << "Windows has no FIFOs, Unix sockets or /dev";
#else
    fs::create_directory(Path("folder"));
    // The link's target does not exist, so the reason given is that of a missing file and says
    // nothing of a link.
    fs::create_symlink(Path("nowhere"), Path("dangling"));
    ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = Path("socket");
    // sun_path is a short fixed array, and a long temporary folder could overflow it in the copy
    // below. "Less than" also leaves one byte for the final NUL, which is there because the
    // structure starts zeroed.
    ASSERT_LT(socketPath.size(), sizeof(address.sun_path));
    socketPath.copy(address.sun_path, socketPath.size());
    // bind is what creates the socket's entry in the folder; nothing needs to listen on it for an
    // open to be refused.
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);

    const std::pair<std::string, std::string> cases[] = {
        {Path("missing.txt"), "No such file or directory"},
        {Path("folder"), "it is a folder"},
        {Path("dangling"), "No such file or directory"},
        {Path("fifo"), "not a regular file"},
        {socketPath, "No such device or address"},
        {"/dev/null", "not a regular file"},
        {"/dev/zero", "not a regular file"},
    };
    for (const auto& [path, reason] : cases) {
        ExpectError<EFOpenError>([&] { LoadPlainTextFile(path); },
                                 "Cannot open file " + path + ": " + reason);
    }
    ::close(sock);
#endif
}

TEST_F(PlainTextFile, LoadTakesANameAsItsExactBytes) {
#if defined(_WIN32)
    GTEST_SKIP() << "Windows names are UTF-16 text, not bytes";
#else
    // FF occurs nowhere in UTF-8, so a name turned into text and back would no longer match the
    // file. The line feed is legal in a name as well.
    const std::string name = Path("x\xffy\nz.txt");
    WriteFileBytes(name, "bytes");
    EXPECT_EQ(LoadPlainTextFile(name), "bytes");
#endif
}

// What a file that never ends meets, with a limit small enough for a test.
TEST_F(PlainTextFile, LoadStopsAtItsLimitAndNamesTheFile) {
    WriteFileBytes(Path("long.txt"), std::string(3 << 20, 'x'));
    // The second argument lowers the limit to 1 MiB for a file of 3 MiB. Measure must already
    // throw, so that no caller makes room for a text of that size; the message has the same words
    // whatever the limit is.
    PlainTextReader reader(Path("long.txt"), 1 << 20);
    ExpectError<EReadError>([&] { reader.Measure(); }, "Cannot read file " + Path("long.txt") +
                                                           ": larger than this machine's memory");
}

TEST_F(PlainTextFile, LoadNoticesAFileThatChangedSinceItWasMeasured) {
    // One change leaves the file shorter than the 2 MiB measured and the other makes it longer.
    // Both must be noticed, as a caller may have made room for exactly the size it was told.
    for (const std::string& changed : {std::string(10, 'y'), std::string(3 << 20, 'z')}) {
        WriteFileBytes(Path("moving.txt"), std::string(2 << 20, 'x'));
        PlainTextReader reader(Path("moving.txt"));
        reader.Measure();
        WriteFileBytes(Path("moving.txt"), changed);
        ExpectError<EReadError>([&] { reader.ReadAll([](std::string_view) {}); },
                                "Cannot read file " + Path("moving.txt") +
                                    ": the file changed while it was read");
    }
}

TEST_F(PlainTextFile, SaveReplacesWithoutAskingKeepingModeAndLink) {
#if defined(_WIN32)
    GTEST_SKIP() << "Windows has no permission bits, and symbolic links need a privilege";
#else
    // The old text is longer than the new, so a save that wrote over it without cutting it off
    // would leave its tail behind.
    WriteFileBytes(Path("target.txt"), "old and longer than the new text");
    fs::permissions(Path("target.txt"), fs::perms(0640));
    fs::create_symlink(Path("target.txt"), Path("link.txt"));

    // Saving goes through the link: the file it points to must get the text. Replacing the name
    // that was given would turn the link into a plain file and leave target.txt old.
    SavePlainTextFile(Path("link.txt"), "new");

    EXPECT_TRUE(fs::is_symlink(Path("link.txt")));
    EXPECT_EQ(ReadFileBytes(Path("target.txt")), "new");
    // The mode 0640 has to be carried over, as a newly made file would get its mode from the
    // process's defaults.
    EXPECT_EQ(fs::status(Path("target.txt")).permissions() & fs::perms::all, fs::perms(0640));
    EXPECT_EQ(EntriesInDir(), 2u) << "nothing may be left beside the file";
#endif
}

TEST_F(PlainTextFile, SaveFailsWithTheFileNameWhenItCannotCreate) {
#if defined(_WIN32)
    GTEST_SKIP() << "Windows refuses in its own words: see WindowsFilesTest";
#else
    WriteFileBytes(Path("plain-file"), "x");
    WriteFileBytes(Path("read-only.txt"), "keep me");
    fs::permissions(Path("read-only.txt"), fs::perms(0444));
    fs::create_directory(Path("folder"));
    // The folder that holds read-only.txt can be written, so putting a new file over it would
    // succeed. The refusal shows that the old file's own permission decides.
    const std::pair<const char*, const char*> cases[] = {
        {"missing-folder/a.txt", "No such file or directory"},
        {"plain-file/a.txt", "Not a directory"},
        {"read-only.txt", "Permission denied"},
        {"folder", "Filename refers to a directory"}, // Qt's words
    };
    for (const auto& [name, reason] : cases) {
        ExpectError<EFCreateError>([&] { SavePlainTextFile(Path(name), "text"); },
                                   "Cannot create file " + Path(name) + ": " + reason);
    }
    EXPECT_EQ(ReadFileBytes(Path("read-only.txt")), "keep me");
    // The three entries made above and nothing else: a refused save may not leave a half-made
    // file.
    EXPECT_EQ(EntriesInDir(), 3u);
#endif
}

#if !defined(_WIN32)
// The inode number tells whether a name still belongs to the same file: it stays the same after
// writing in place and differs once a new file has taken the name. If stat fails, the zeroed
// structure gives 0.
ino_t InodeOf(const std::string& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_ino;
}

// Runs a save as a user who owns the file but may not write its folder: as root, in a child
// process that becomes the user nobody; otherwise as ourselves. True when it saved.
bool SaveAsTheFilesOwner(const std::string& folder, const std::string& file,
                         const std::string& text) {
    ::chmod(folder.c_str(), 0555);
    // Permission bits do not hold root back, so the closed folder would prove nothing for root;
    // any other user can save directly. An error of the save then goes straight to the calling
    // test.
    if (::geteuid() != 0) {
        SavePlainTextFile(file, text);
        return true;
    }
    constexpr uid_t kNobody = 65534;
    EXPECT_EQ(::chown(file.c_str(), kNobody, kNobody), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        bool saved = false;
        // The group has to change first: once the user is no longer root, setgid would be refused.
        if (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0) {
            try {
                SavePlainTextFile(file, text);
                saved = true;
            } catch (const Exception& error) {
                // A failure recorded in the child would be lost with it, so the reason goes to
                // standard error and only the exit code reaches the parent.
                std::fprintf(stderr, "as nobody: %s\n", error.Message().c_str());
            }
        }
        ::_exit(saved ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has no exit code of its own and counts as not saved.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

// Where a new file could not be what the old one was, the file is written in place.
TEST_F(PlainTextFile, SaveKeepsOtherNamesOwnerAndAFolderClosedToUs) {
#if defined(_WIN32)
    GTEST_SKIP() << "Windows has no owners or folders closed by permission bits";
#else
    WriteFileBytes(Path("doc.txt"), "old text, longer than the new");
    // With two names for one file, a new file put under doc.txt would leave other-name.txt with
    // the old text. The same text under both names, the link count of 2 and the unchanged inode
    // together show that the save wrote in place.
    fs::create_hard_link(Path("doc.txt"), Path("other-name.txt"));
    const auto inode = InodeOf(Path("doc.txt"));
    SavePlainTextFile(Path("doc.txt"), "new");
    EXPECT_EQ(ReadFileBytes(Path("other-name.txt")), "new");
    EXPECT_EQ(fs::hard_link_count(Path("doc.txt")), 2u);
    EXPECT_EQ(InodeOf(Path("doc.txt")), inode);
    EXPECT_EQ(EntriesInDir(), 2u);

    fs::create_directory(Path("closed"));
    const std::string inClosed = Path("closed/doc.txt");
    WriteFileBytes(inClosed, "old");
    // The folder is left at mode 0555 by this call. It is opened again at the end of the test,
    // since TearDown gives back rights to the top folder only and could not empty this one.
    EXPECT_TRUE(SaveAsTheFilesOwner(Path("closed"), inClosed, "saved in place"));
    EXPECT_EQ(ReadFileBytes(inClosed), "saved in place");
    ::chmod(Path("closed").c_str(), 0755);
#endif
}

TEST_F(PlainTextFile, SaveKeepsTheOwnerOfAnotherUsersFile) {
#if defined(_WIN32)
    GTEST_SKIP() << "Windows has no file owners to keep";
#else
    // Giving a file to another user needs root, and so does saving it while its owner and group
    // stay as they are.
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may save another user's file";
    }
    WriteFileBytes(Path("theirs.txt"), "old");
    ASSERT_EQ(::chown(Path("theirs.txt").c_str(), 65534, 65534), 0);
    SavePlainTextFile(Path("theirs.txt"), "new");
    struct stat status {};
    ASSERT_EQ(::stat(Path("theirs.txt").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534u);
    EXPECT_EQ(status.st_gid, 65534u);
    EXPECT_EQ(ReadFileBytes(Path("theirs.txt")), "new");
    EXPECT_EQ(EntriesInDir(), 1u);
#endif
}

#if !defined(_WIN32)
// Files may grow to 4 KiB only, for one scope: a larger write itself fails, for root as for
// anyone.
class SmallFileSizeLimit {
public:
    // SIGXFSZ is ignored before the limit is set, because its default action ends the process;
    // once ignored, a write past the limit fails with an error that the save can report. Limit and
    // signal handling hold for the whole process, so an object of this class should live only
    // around the save under test.
    SmallFileSizeLimit()
        : previousHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        // Starts from the current values and lowers only the soft limit. The hard one stays as it
        // was, which lets the destructor raise the soft limit again without special rights.
        rlimit small = previous_;
        small.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SmallFileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        // The old handling returns only after the limit is lifted, so that no write in between can
        // raise the signal.
        std::signal(SIGXFSZ, previousHandler_);
    }
    // A copy would put the old limit back a second time, possibly while another object still
    // counts on the small one.
    SmallFileSizeLimit(const SmallFileSizeLimit&) = delete;
    SmallFileSizeLimit& operator=(const SmallFileSizeLimit&) = delete;

private:
    void (*previousHandler_)(int);
    rlimit previous_{};
};

// The message of the error a save of 1 MiB raises under the limit.
std::string FailedSaveMessage(const std::string& path) {
    // Lives until the function returns, so the caller reads and compares files without the limit.
    const SmallFileSizeLimit limit;
    try {
        SavePlainTextFile(path, std::string(1 << 20, 'x'));
    } catch (const EWriteError& error) {
        return error.Message();
    }
    return "no error";
}
#endif

// The write is cut short first and fails only when tried again, as on a disk that fills up
// part-way: the reason is the system's all the same.
TEST_F(PlainTextFile, FailedWriteKeepsTheOldFileAndTellsWhy) {
#if defined(_WIN32)
    GTEST_SKIP() << "Windows has no file-size limit to cut a write short";
#else
    // Asked of the system library, so the test does not depend on how the platform words this
    // error.
    const std::string tooLarge = std::make_error_code(std::errc::file_too_large).message();
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "new file");
        StartWithOldDocument(inPlace);
        const std::size_t entries = EntriesInDir();
        // For a new file the unfinished one is dropped and the old was not touched. In place, old
        // bytes have been written over by then, so the save has to put them back, and the message
        // says so. The 15 bytes of old content fit well under the 4 KiB limit.
        EXPECT_EQ(FailedSaveMessage(Path("doc.txt")),
                  "Failed to Save Stream: cannot write " + Path("doc.txt") + ": " + tooLarge +
                      (inPlace ? "; the old content is back" : ""));
        EXPECT_EQ(ReadFileBytes(Path("doc.txt")), "the old content");
        EXPECT_EQ(EntriesInDir(), entries);
    }
#endif
}

// What users meet: a save bigger than the room left on a small tmpfs.
TEST(PlainTextFileOnAFullDisk, SaveSaysTheDiskIsFullAndKeepsTheOldFile) {
    const SmallFileSystem disk(SmallFileSystem::Kind::Tmpfs, 2048);
    // Where the small file system cannot be mounted, the test is skipped with the reason and not
    // failed.
    if (!disk.Mounted()) {
        GTEST_SKIP() << SmallFileSystem::WhyNotMounted();
    }
    const std::string noSpace = std::make_error_code(std::errc::no_space_on_device).message();
    const std::string path = disk.Path("A.txt");
    // The new-file round must come first: the second name made in the other round stays on the
    // disk, and from then on a save of this path writes in place.
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "new file");
        WriteFileBytes(path, "the old content");
        if (inPlace) {
            fs::create_hard_link(path, disk.Path("other-name.txt"));
        }
        ExpectError<EWriteError>([&path] { SavePlainTextFile(path, std::string(2200 << 10, 'x')); },
                                 "Failed to Save Stream: cannot write " + path + ": " + noSpace +
                                     (inPlace ? "; the old content is back" : ""));
        EXPECT_EQ(ReadFileBytes(path), "the old content");
        // Two names after the in-place round and one after the other: the room taken by the
        // unfinished file has been given back.
        EXPECT_EQ(std::distance(fs::directory_iterator(disk.Path("")), {}), inPlace ? 2 : 1);
    }
}

// A save stopped after its first piece, as a Cancel stops it, or at the last moment it still may
// be: with a new file in the making and with the file written in place (it has a second name).
TEST_F(PlainTextFile, SaveStoppedPartWayLeavesTheOldFileAsItWas) {
    // 40 MiB is more than the save writes in one piece, so an exception after the first piece
    // leaves part of the text unwritten.
    const std::string text(std::size_t{40} << 20, 'n');
    for (const bool inPlace : {false, true}) {
        for (const bool asItReplaces : {false, true}) {
            SCOPED_TRACE(std::string(inPlace ? "in place" : "new file") +
                         (asItReplaces ? ", stopped as it is about to replace" : ""));
            StartWithOldDocument(inPlace);
            const std::size_t entries = EntriesInDir();
            std::size_t written = 0;
            // Counts before it throws, so the size of the piece that was just written is known to
            // the checks below.
            const auto stopAfterAPiece = [&written, asItReplaces](std::size_t n) {
                written += n;
                if (!asItReplaces) {
                    throw EAbort();
                }
            };
            // Called when the whole text has been written but the old file can still be kept,
            // which is why written equals the full size in this round.
            const auto stopAsItReplaces = [asItReplaces] {
                if (asItReplaces) {
                    throw EAbort();
                }
            };
            const SaveProgress stop{stopAfterAPiece, stopAsItReplaces};
            // EAbort has to come out as itself: turned into an EWriteError, a Cancel would look to
            // the caller like a failed write.
            EXPECT_THROW(SavePlainTextFile(Path("doc.txt"), text, FileEncoding::Bytes, stop),
                         EAbort);
            if (asItReplaces) {
                EXPECT_EQ(written, text.size());
            } else {
                EXPECT_GT(written, 0u);
                EXPECT_LT(written, text.size());
            }
            // In place this means that the old bytes are restored after a stop, even when the stop
            // comes only at the last step.
            EXPECT_EQ(ReadFileBytes(Path("doc.txt")), "the old content");
            EXPECT_EQ(EntriesInDir(), entries);
        }
    }
}

} // namespace
