#pragma once

#include "document/FileOrigin.h"
#include "document/TextChanges.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One record of a journal: where the text came from (a text of its own, or a file), or one
// change since, or how the window stood.
struct JournalRecord {
    enum class Kind : std::uint8_t {
        Text = 1,              // bytes: the whole text, as it was given
        File = 2,              // file: the text is that file's
        Insert = 3,            // bytes put in at position
        Delete = 4,            // length bytes taken out at position
        Substitute = 5,        // bytes: the 256-byte table every byte of the text went through
        State = 6,             // length: the text's lines; bytes: the window's file name
        Snapshot = 7,          // bytes: the whole text, unsaved, in place of what came before
        Saving = 8,            // file: a save of the text as it stands to that file begins
        SaveFailed = 9,        // the save begun last did not happen; the file is as it was
        SubstituteIn = 10,     // bytes: the 256-byte table, then each part's position and length
        SubstituteInPage = 11, // bytes: the 256-byte table the text's bytes in its East Asian
                               // code page went through
    };
    Kind kind = Kind::Text;
    std::uint64_t position = 0;
    std::uint64_t length = 0;
    std::string bytes;
    FileOrigin file;
    bool operator==(const JournalRecord&) const = default;

    static JournalRecord Whole(Kind kind, std::string_view text);
    static JournalRecord FromFile(const FileOrigin& file);
    static JournalRecord Insert(std::uint64_t position, std::string_view bytes);
    static JournalRecord Delete(std::uint64_t position, std::uint64_t length);
    static JournalRecord Substitute(const std::array<unsigned char, 256>& table);
    static JournalRecord SubstituteInPage(const std::array<unsigned char, 256>& table);
    static JournalRecord State(std::uint64_t lines, std::string_view fileName);
    static JournalRecord SubstituteIn(const std::array<unsigned char, 256>& table,
                                      const std::vector<TextRange>& parts);
    // The table of a Substitute, SubstituteIn or SubstituteInPage record, and the parts of a
    // SubstituteIn.
    std::array<unsigned char, 256> Table() const;
    std::vector<TextRange> Parts() const;
    static JournalRecord Saving(const FileOrigin& file);
    static JournalRecord SaveFailed();

private:
    static JournalRecord Make(Kind kind, std::uint64_t position, std::uint64_t length,
                              std::string_view bytes);
};

// What opens every journal.
inline constexpr std::string_view kJournalHeader = "QUIRLPAD-JOURNAL 2\n";
// What opened a journal before file records told their encoding; still read.
inline constexpr std::string_view kJournalHeaderWithoutEncodings = "QUIRLPAD-JOURNAL 1\n";

// The record as it goes on disk, with its own length and checksum, so that one cut short or
// damaged is known.
std::string EncodeRecord(const JournalRecord& record);
// The same at the end of `out`, the record's bytes copied once, into it.
void AppendRecord(std::string& out, const JournalRecord& record);
// The same handed on in pieces until `write` fails, the record's bytes as they are.
bool WriteRecord(const JournalRecord& record,
                 const std::function<bool(std::string_view piece)>& write);
// An Insert record of these bytes, made straight from them.
void AppendInsertRecord(std::string& out, std::uint64_t position, std::string_view bytes);

struct JournalContents {
    // The whole records before a cut or a damaged one; the rest is lost.
    std::vector<JournalRecord> records;
    // Where the cut or the damaged record is, and how many bytes from there on are not read.
    std::uint64_t unreadFrom = 0;
    std::uint64_t unreadBytes = 0;
    bool CutShort() const { return unreadBytes > 0; }
};

// Raises Exception when the bytes are no journal at all.
JournalContents DecodeJournal(std::string_view bytes);
