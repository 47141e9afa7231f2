// Writes the fuzz targets' first inputs with the program's own writers: a journal written by the
// journal's writer, UTF-16 from the encoder the saves use, texts turned by the ciphers; and
// window descriptions as deep and as large as the reader is tried with.
// Usage: seed_maker folder; each target's seeds go to folder/<Target>.

#include "RotationCiphers.h"
#include "document/Checksum.h"
#include "document/FileStamp.h"
#include "encodings/ByteSubstitution.h"
#include "encodings/FileEncoding.h"
#include "encodings/Utf16.h"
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
};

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

// A session: typed text, a file loaded (which stays, so the replay finds it unchanged), edits,
// a cipher, the window's state; then the same with the text kept whole at the end.
void WriteJournals(const fs::path& folder) {
    const std::string loaded = kTexts[1];
    const fs::path file = fs::absolute(folder / "journal-work" / "loaded.txt");
    Write(file, loaded);
    const FileOrigin origin{file.string(), *FileStamp::Of(file.string()), Checksum::Of(loaded)};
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
}

// One choice byte for the byte order, one for where blocks are cut, then the bytes.
void WriteUtf16(const fs::path& folder) {
    int n = 0;
    for (const std::string& text : kTexts) {
        for (const FileEncoding encoding :
             {FileEncoding::Utf16LittleEndian, FileEncoding::Utf16BigEndian}) {
            const ByteOrder order = Utf16Order(encoding);
            std::string bytes{order == ByteOrder::BigEndian ? '\1' : '\0', '\7'};
            bytes += ByteOrderMark(encoding);
            Utf16Encoder(order).Append(text, bytes);
            Write(folder / "Utf16Fuzz" / std::to_string(n++), bytes);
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
    WriteTexts(folder);
    WriteLargeDescriptions(folder);
    return 0;
}
