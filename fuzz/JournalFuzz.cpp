// A journal as the next start finds it: its records read, written again into the very bytes
// they came from (a journal of the version before, whose files tell no encoding, into the same
// records), summarized, and replayed onto a text that holds each change to what the replay
// promises (the file loaded in the encoding its record tells, in range, a cipher's table keeping
// the text's shape); then the same with every record's checksum made right.
// Input: the journal's bytes.

#include "Fuzzing.h"
#include "codepages/CodePage.h"
#include "document/Checksum.h"
#include "errors/Exceptions.h"
#include "journal/JournalReplay.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// A text as the editor keeps it, without the window.
class PlainText final : public ReplayTarget {
public:
    // Reached only through a file whose stamp matches: the seed journals' own. A code page's
    // bytes are decoded as the editor would, so that the checksum is the text's.
    void LoadFile(const std::string& path, std::optional<FileEncoding> encoding) override {
        loaded_ = true;
        loadedIn_ = encoding;
        std::ifstream in(path, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        if (!encoding || encoding->form != FileEncoding::Form::CodePage) {
            text_ = bytes;
            return;
        }
        const std::optional<CodePage> page = CodePage::Numbered(encoding->codePage);
        if (!page) {
            throw Exception("no such code page");
        }
        text_.clear();
        CodePageDecoder(*page).Append(bytes, text_);
    }
    void SetText(std::string_view text) override { text_ = text; }
    void Replace(std::size_t position, std::size_t length, std::string_view bytes) override {
        Require(position <= text_.size() && length <= text_.size() - position,
                "a change within the text");
        text_.replace(position, length, bytes);
    }
    void Substitute(const ByteTable& table) override {
        std::string turned = text_;
        ::Substitute(turned.data(), turned.size(), table);
        std::string back = turned;
        ::Substitute(back.data(), back.size(), Inverse(table));
        Require(back == text_, "a cipher that can be undone");
        for (std::size_t i = 0; i < text_.size(); ++i) {
            const auto was = static_cast<unsigned char>(text_[i]);
            const auto is = static_cast<unsigned char>(turned[i]);
            const bool stays = was == '\r' || was == '\n' || was >= 0x80;
            Require(stays ? is == was : is != '\r' && is != '\n' && is < 0x80,
                    "a cipher that keeps the text's shape");
        }
        text_ = std::move(turned);
    }
    void SubstituteIn(const ByteTable& table, const std::vector<TextRange>& parts) override {
        std::size_t end = 0;
        for (const TextRange& part : parts) {
            Require(part.from >= end && part.from < part.to && part.to <= text_.size(),
                    "parts in order within the text");
            ::Substitute(text_.data() + part.from, part.to - part.from, table);
            end = part.to;
        }
    }
    // No text here is in an East Asian code page.
    bool SubstituteInPage(const ByteTable&) override { return false; }
    std::string_view Text() const override { return text_; }
    bool Loaded() const { return loaded_; }
    // The encoding the last load was given.
    std::optional<FileEncoding> LoadedIn() const { return loadedIn_; }

private:
    std::string text_;
    bool loaded_ = false;
    std::optional<FileEncoding> loadedIn_;
};

std::uint64_t NumberAt(std::string_view bytes, std::size_t at) {
    std::uint64_t value = 0;
    for (int byte = 7; byte >= 0; --byte) {
        value =
            (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(byte)]);
    }
    return value;
}

void PutNumberAt(std::string& bytes, std::size_t at, std::uint64_t value) {
    for (std::size_t byte = 0; byte < 8; ++byte) {
        bytes[at + byte] = static_cast<char>(value >> (8 * byte));
    }
}

// The journal with each record's checksum made right: a change the fuzzer makes to a record
// would otherwise almost never get past the checksum to the rest of the reader.
std::string WithChecksumsMended(std::string_view bytes) {
    std::string mended(bytes);
    if (!bytes.starts_with(kJournalHeader) && !bytes.starts_with(kJournalHeaderWithoutEncodings)) {
        return mended;
    }
    constexpr std::size_t kKindAndLength = 1 + 8;
    constexpr std::size_t kChecksum = 8;
    std::size_t at = kJournalHeader.size();
    while (mended.size() - at >= kKindAndLength + kChecksum) {
        const std::uint64_t length = NumberAt(mended, at + 1);
        if (length > mended.size() - at - kKindAndLength - kChecksum) {
            break;
        }
        const std::size_t framed = kKindAndLength + static_cast<std::size_t>(length);
        PutNumberAt(mended, at + framed, Checksum::Of(std::string_view(mended).substr(at, framed)));
        at += framed + kChecksum;
    }
    return mended;
}

bool IsOrigin(const JournalRecord& record) {
    using Kind = JournalRecord::Kind;
    return record.kind == Kind::Text || record.kind == Kind::File || record.kind == Kind::Snapshot;
}

// The records as the writer writes them: a file whose encoding is not known goes down as its
// bytes as they are.
std::vector<JournalRecord> AsWritten(std::vector<JournalRecord> records) {
    for (JournalRecord& record : records) {
        if (record.kind == JournalRecord::Kind::File) {
            record.file.encoding = record.file.encoding.value_or(FileEncoding::Bytes);
        }
    }
    return records;
}

// The records written again: the very bytes they came from in a journal of this version; the
// same records, files' encodings included, read back from one of the version before.
void RequireWrittenAgain(std::string_view bytes, const JournalContents& contents) {
    std::string again(kJournalHeader);
    for (const JournalRecord& record : contents.records) {
        again += EncodeRecord(record);
    }
    const JournalContents readBack = DecodeJournal(again);
    Require(!readBack.CutShort() && readBack.records == AsWritten(contents.records),
            "the records read back as written");
    if (bytes.starts_with(kJournalHeaderWithoutEncodings)) {
        Require(std::none_of(contents.records.begin(), contents.records.end(),
                             [](const JournalRecord& record) { return record.file.encoding; }),
                "no encodings in a journal that has none");
        return;
    }
    Require(bytes.starts_with(again), "the records written again");
    Require(contents.CutShort() == (again.size() != bytes.size()), "a journal cut short");
}

void ReadAndReplay(std::string_view bytes) {
    JournalContents contents;
    try {
        contents = DecodeJournal(bytes);
    } catch (const Exception&) {
        Require(!bytes.starts_with(kJournalHeader) &&
                    !bytes.starts_with(kJournalHeaderWithoutEncodings),
                "a journal refused for its header");
        return;
    }
    RequireWrittenAgain(bytes, contents);

    Summarize(contents.records);
    PlainText text;
    try {
        const std::size_t lastChange = Replay(contents.records, text);
        Require(lastChange <= text.Text().size(), "the last change within the text");
    } catch (const Exception&) {
        // A journal that does not fit its text, or a file changed since, is refused.
    }
    if (text.Loaded()) {
        const auto origin =
            std::find_if(contents.records.rbegin(), contents.records.rend(), IsOrigin);
        Require(origin != contents.records.rend() && origin->kind == JournalRecord::Kind::File &&
                    text.LoadedIn() == origin->file.encoding,
                "the file loaded in the encoding its record tells");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ReadAndReplay(bytes);
    ReadAndReplay(WithChecksumsMended(bytes));
    return 0;
}
