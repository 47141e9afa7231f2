// Writes the fuzz targets' first inputs with the program's own writers: journals written by the
// journal's writer, UTF-16, UTF-32 and code pages from the encoders the saves use, texts turned by
// the ciphers; and window descriptions as deep and as large as the reader is tried with. Usage:
// seed_maker folder; each target's seeds go to folder/<Target>.

#include "RotationCiphers.h"
#include "codepages/CodePage.h"
#include "codepages/MultiBytePage.h"
#include "document/Checksum.h"
#include "encodings/ByteSubstitution.h"
#include "encodings/FileEncoding.h"
#include "encodings/Utf16.h"
#include "encodings/Utf32.h"
#include "errors/Exceptions.h"
#include "files/FileStamp.h"
#include "journal/JournalWriter.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The characters at the edges of each UTF-8 length and around the surrogates, as the program's
// UTF-16 decoder writes them: each a byte away from one no check may let through. Twice, with
// ASCII between, so that they also fall across the 32-byte blocks of the vector check.
std::string EdgeCharacters() {
    std::string units;
    for (const char32_t c : {0x7Fu, 0x80u, 0x7FFu, 0x800u, 0xD7FFu, 0xE000u, 0xFFFFu}) {
        units += static_cast<char>(c & 0xFF);
        units += static_cast<char>(c >> 8);
    }
    units.append("\x00\xD8\x00\xDC\xFF\xDB\xFF\xDF", 8); // U+10000 and U+10FFFF
    std::string once;
    Utf16Decoder decoder(ByteOrder::LittleEndian);
    decoder.Append(units, once);
    return once + "0123456789" + once;
}

const std::vector<std::string> kTexts = {
    "Hello, world\r\n",
    "Gr\xc3\xbc\xc3\x9f"
    "e, \xe2\x82\xac 42 and \xf0\x9d\x84\x9e\r\nline two\rline three\nend",
    "\r\n\r\r\n\n\n\r",
    "Abc~xyz!0189 \xc3\xa9t\xc3\xa9",
    "caf\xe9 is not UTF-8\r\n",
    EdgeCharacters(),
    "Gr\xc3\xbc\xc3\x9f"
    "e from a caf\xe9 in UTF-8, \xe2\x82\xac 5\r\n",
    "A sequence cut off at the end: \xe2\x82",
};

const std::string kCyrillic =
    "\u0421\u044a\u0435\u0448\u044c \u0436\u0435 \u0435\u0449\u0451 \u044d\u0442\u0438\u0445 "
    "\u043c\u044f\u0433\u043a\u0438\u0445 "
    "\u0444\u0440\u0430\u043d\u0446\u0443\u0437\u0441\u043a\u0438\u0445 "
    "\u0431\u0443\u043b\u043e\u043a\r\n";

// Texts in the languages of the code pages, each with code pages that have all its characters.
struct CodePageText {
    std::string text;
    std::vector<int> pages;
};

const std::vector<CodePageText> kCodePageTexts = {
    {"Gr\u00fc\u00dfe aus K\u00f6ln, \u201eZitat\u201c \u2013 5 \u20ac\r\n", {1252}},
    {"Gr\u00fc\u00dfe aus K\u00f6ln\r\n",
     {1252, 28591, 28605, 850, 437, 10000, 28593, 28594, 28599, 28600, 28603, 28604, 28606}},
    {kCyrillic, {1251, 20866, 21866, 866, 855, 10007, 28595}},
    {"\u039e\u03b5\u03c3\u03ba\u03b5\u03c0\u03ac\u03b6\u03c9 \u03c4\u03b7\u03bd "
     "\u03c8\u03c5\u03c7\u03ae\r\n",
     {1253, 28597}},
    {"\u017blu\u0165ou\u010dk\u00fd k\u016f\u0148 \u00fap\u011bl\r\n", {1250, 28592, 852, 10029}},
    {"\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd\r\n", {1255, 28598}},
    {"\u0633\u0644\u0627\u0645 \u0639\u0644\u064a\u0643\u0645\r\n", {1256, 28596}},
    {"\u0e2a\u0e27\u0e31\u0e2a\u0e14\u0e35\u0e04\u0e23\u0e31\u0e1a\r\n", {874, 28601}},
};

// The text as the save in the code page writes it.
std::string InCodePage(int number, std::string_view text) {
    CodePageEncoder encoder(*CodePage::Numbered(number));
    std::string bytes;
    encoder.Append(text, bytes);
    encoder.End();
    if (encoder.Fault()) {
        throw Exception("a seed text the code page " + std::to_string(number) + " lacks");
    }
    return bytes;
}

void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string Rot13(std::string text) {
    Rot13Text(text.data(), text.size(), true);
    return text;
}

std::string Rot47(std::string text) {
    Rot47Text(text.data(), text.size());
    return text;
}

ByteTable Rot13Table() {
    std::string identity(256, '\0');
    for (int byte = 0; byte < 256; ++byte) {
        identity[byte] = static_cast<char>(byte);
    }
    const std::string turned = Rot13(identity);
    ByteTable table;
    for (int byte = 0; byte < 256; ++byte) {
        table[byte] = static_cast<unsigned char>(turned[byte]);
    }
    return table;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What the journal's writer makes of these records, as a seed called `name`.
void WriteJournal(const fs::path& folder, const std::string& name,
                  const std::vector<JournalRecord>& records) {
    std::string path;
    {
        JournalWriter writer(fs::absolute(folder / "journal-work").string());
        path = writer.Path();
        for (const JournalRecord& record : records) {
            writer.Append(record);
        }
    }
    Write(folder / "JournalFuzz" / name, ReadAll(path));
    fs::remove(path);
}

// A file for the journals to load, which stays, so that the replay finds it unchanged: `text`
// saved in `encoding`, which is UTF-8 or a code page.
FileOrigin SavedFile(const fs::path& folder, const std::string& name, const std::string& text,
                     FileEncoding encoding) {
    const fs::path file = fs::absolute(folder / "journal-work" / name);
    Write(file, encoding.form == FileEncoding::Form::CodePage ? InCodePage(encoding.codePage, text)
                                                              : text);
    return {file.string(), *FileStamp::Of(file.string()), Checksum::Of(text), encoding};
}

// A session: typed text, a file loaded, edits, a cipher, the window's state; then the same
// with the text kept whole at the end; and one whose file is in a code page.
void WriteJournals(const fs::path& folder) {
    const FileOrigin origin = SavedFile(folder, "loaded.txt", kTexts[1], FileEncoding::Utf8);
    using Kind = JournalRecord::Kind;
    std::vector<JournalRecord> records = {
        JournalRecord::Whole(Kind::Text, kTexts[0]),
        JournalRecord::Insert(5, " there"),
        JournalRecord::State(2, "typed.txt"),
        JournalRecord::FromFile(origin),
        JournalRecord::Insert(0, ">"),
        JournalRecord::Delete(2, 3),
        JournalRecord::Substitute(Rot13Table()),
        JournalRecord::State(3, "loaded.txt"),
    };
    WriteJournal(folder, "loaded-and-changed", records);
    records.push_back(JournalRecord::Whole(Kind::Snapshot, kTexts[2]));
    records.push_back(JournalRecord::Insert(1, "x"));
    WriteJournal(folder, "kept-whole", records);

    const FileOrigin cyrillic =
        SavedFile(folder, "loaded-1251.txt", kCyrillic, FileEncoding::InCodePage(1251));
    WriteJournal(folder, "loaded-in-a-code-page",
                 {JournalRecord::FromFile(cyrillic), JournalRecord::Insert(2, "\xd0\xb9"),
                  JournalRecord::State(1, "loaded-1251.txt")});
}

// Two choice bytes for where blocks are cut, then the bytes: those of every text, as they are,
// and as each save in a code page writes it; for the census the same, with one choice byte.
void WriteCodePages(const fs::path& folder) {
    int n = 0;
    auto write = [&folder, &n](const std::string& bytes) {
        Write(folder / "CodePagesFuzz" / std::to_string(n), "\3\7" + bytes);
        Write(folder / "Utf8CensusFuzz" / std::to_string(n), "\5" + bytes);
        ++n;
    };
    for (const std::string& text : kTexts) {
        write(text);
    }
    for (const auto& [text, pages] : kCodePageTexts) {
        write(text);
        for (const int page : pages) {
            write(InCodePage(page, text));
        }
    }
}

// East Asian texts, each with the multibyte pages that have all its characters.
const std::vector<CodePageText> kMultiBytePageTexts = {
    {"\u65e5\u672c\u8a9e\u306e\u30c6\u30ad\u30b9\u30c8 ok\r\n\uff76\uff80\uff76\uff85\r\n",
     {932, 20932, 54936}},
    {"\u65e5\u672c\u8a9e\u306e\u30c6\u30ad\u30b9\u30c8 ok\r\n", {50220, 950, 949}},
    {"\u4e2d\u6587\u6587\u672c\u3002\U0001F600 \u20ac\r\n", {54936}},
    {"\u8a31\u529f\u84cb\u5ea6 Big5\r\n", {950, 54936}},
    {"\ud55c\uad6d\uc5b4 \ud14d\uc2a4\ud2b8\r\n\ub620\r\n", {949, 1361, 54936}},
    {"\ud55c\uad6d\uc5b4 \ud14d\uc2a4\ud2b8\r\n", {50225}},
};

// Two choice bytes for where blocks are cut, then each text as each save in a multibyte page
// writes it, and turned by ROT47 as the cipher turns those bytes.
void WriteMultiBytePages(const fs::path& folder) {
    int n = 0;
    for (const auto& [text, pages] : kMultiBytePageTexts) {
        for (const int number : pages) {
            MultiBytePageEncoder encoder(*MultiBytePage::Numbered(number));
            std::string bytes;
            encoder.Append(text, bytes);
            encoder.End(bytes);
            if (encoder.Fault()) {
                throw Exception("a seed text the page " + std::to_string(number) + " lacks");
            }
            Write(folder / "MultiBytePagesFuzz" / std::to_string(n++), "\3\7" + bytes);
            Write(folder / "MultiBytePagesFuzz" / std::to_string(n++), "\3\7" + Rot47(bytes));
        }
    }
}

// One choice byte for the byte order, one for where blocks are cut, then the bytes.
void WriteUtf16(const fs::path& folder) {
    int n = 0;
    for (const std::string& text : kTexts) {
        for (const FileEncoding encoding :
             {FileEncoding::Utf16LittleEndian, FileEncoding::Utf16BigEndian}) {
            const ByteOrder order = UnitOrder(encoding);
            std::string bytes{order == ByteOrder::BigEndian ? '\1' : '\0', '\7'};
            bytes += ByteOrderMark(encoding);
            Utf16Encoder(order).Append(text, bytes);
            Write(folder / "Utf16Fuzz" / std::to_string(n++), bytes);
        }
    }
}

// The same, in UTF-32, with units that are no character among them: a surrogate, the first value
// past U+10FFFF and the largest.
void WriteUtf32(const fs::path& folder) {
    int n = 0;
    std::string held;
    for (const std::uint32_t unit : {0xD800u, 0x110000u, 0xFFFFFFFFu}) {
        AppendValueAsSequence(unit, held);
    }
    std::vector<std::string> texts = kTexts;
    texts.push_back("x" + held + "\r\n" + held);
    for (const std::string& text : texts) {
        for (const FileEncoding encoding :
             {FileEncoding::Utf32LittleEndian, FileEncoding::Utf32BigEndian}) {
            const ByteOrder order = UnitOrder(encoding);
            std::string bytes{order == ByteOrder::BigEndian ? '\1' : '\0', '\7'};
            bytes += ByteOrderMark(encoding);
            Utf32Encoder(order).Append(text, bytes);
            Write(folder / "Utf32Fuzz" / std::to_string(n++), bytes);
        }
    }
}

// Choice bytes, then the text: Utf8 and LineBreaks take two, Substitution's deduction takes
// the old text and the new one in halves.
void WriteTexts(const fs::path& folder) {
    int n = 0;
    for (const std::string& text : kTexts) {
        Write(folder / "Utf8Fuzz" / std::to_string(n), "\3\5" + text);
        Write(folder / "LineBreaksFuzz" / std::to_string(n), "\3" + text);
        Write(folder / "SubstitutionFuzz" / ("rot13-" + std::to_string(n)),
              "\2" + text + Rot13(text));
        Write(folder / "SubstitutionFuzz" / ("rot47-" + std::to_string(n)),
              "\2" + text + Rot47(text));
        const ByteTable table = Rot13Table();
        Write(folder / "SubstitutionFuzz" / ("table-" + std::to_string(n)),
              "\1" + std::string(table.begin(), table.end()) + text);
        ++n;
    }
}

// A description nested as deep as the reader takes, with a property at every level; and one
// nearly as large as the fuzzers try, of many components side by side.
void WriteLargeDescriptions(const fs::path& folder) {
    std::string wide = "object Form: TForm\n";
    for (int item = 0; item < 15000; ++item) {
        const std::string n = std::to_string(item);
        wide += "  object Item" + n + ": TMenuItem\n    Caption = 'Item " + n + "'\n  end\n";
    }
    Write(folder / "DescriptionFuzz" / "widest", wide + "end\n");

    std::string deep;
    for (int level = 0; level < 100; ++level) {
        deep += "object Panel" + std::to_string(level) +
                ": TPanel\n  Left = " + std::to_string(level) + "\n";
    }
    for (int level = 0; level < 100; ++level) {
        deep += "end\n";
    }
    Write(folder / "DescriptionFuzz" / "deepest", deep);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: seed_maker folder\n";
        return 2;
    }
    const fs::path folder = argv[1];
    WriteJournals(folder);
    WriteUtf16(folder);
    WriteUtf32(folder);
    WriteCodePages(folder);
    WriteMultiBytePages(folder);
    WriteTexts(folder);
    WriteLargeDescriptions(folder);
    return 0;
}
