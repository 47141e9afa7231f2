/*
 * Turns journal records into checksummed bytes and back. PayloadOf splits a record into its
 * numbers and a view of its bytes, WriteFramed puts kind, length and checksum around them, and
 * AppendFramed collects the same pieces in a string. DecodeJournal walks the frames after the
 * header and stops at the first that is cut, damaged or of an unknown kind, keeping those before
 * it. PayloadOf and ReadPayload must agree on the order of the numbers for each kind.
 */
#include "JournalRecords.h"

#include "document/Checksum.h"
#include "errors/Exceptions.h"
#include "errors/Translated.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>

namespace {

using Kind = JournalRecord::Kind;

// Lowest byte first whatever the machine's own order: 258 becomes 02 01 and six zero bytes.
void PutNumber(std::string& to, std::uint64_t value) {
    for (int byte = 0; byte < 8; ++byte) {
        to += static_cast<char>((value >> (8 * byte)) & 0xff);
    }
}

// Reads from the front of `from`; false when it is too short.
bool TakeNumber(std::string_view& from, std::uint64_t& value) {
    // Checked before anything is touched, so a view that is too short stays as it was.
    if (from.size() < 8) {
        return false;
    }
    value = 0;
    for (int byte = 0; byte < 8; ++byte) {
        // Without the cast to unsigned char, a byte above 0x7f could be negative and set the
        // higher bits too.
        value |= std::uint64_t{static_cast<unsigned char>(from[byte])} << (8 * byte);
    }
    from.remove_prefix(8);
    return true;
}

// Form, whether marked and the code page, in one number.
std::uint64_t EncodingNumber(const std::optional<FileEncoding>& encoding) {
    // A missing encoding is written as Bytes, so it reads back as one that is set. Form 1, marked,
    // with code page 932 (0x3a4) gives 0x3a40101.
    const FileEncoding e = encoding.value_or(FileEncoding::Bytes);
    return static_cast<std::uint64_t>(e.form) | (std::uint64_t{e.marked} << 8) |
           (static_cast<std::uint64_t>(e.codePage) << 16);
}

bool ReadEncoding(std::uint64_t number, std::optional<FileEncoding>& encoding) {
    const auto form = number & 0xff;
    const auto marked = (number >> 8) & 0xff;
    const auto codePage = number >> 16;
    // Checked before the casts below, so that no form past the last one is made and the code page
    // fits its int.
    if (form > static_cast<std::uint64_t>(FileEncoding::kLastForm) || marked > 1 ||
        codePage > 0xffff) {
        return false;
    }
    encoding = FileEncoding{static_cast<FileEncoding::Form>(form), static_cast<int>(codePage),
                            marked == 1};
    return true;
}

// A record's payload as its numbers and the bytes after them, which may be large: they go into
// the framed record without a copy of their own.
struct Payload {
    std::string numbers;
    // Only a view: what it points to must outlive the payload.
    std::string_view bytes;
};

Payload PayloadOf(const JournalRecord& record) {
    Payload payload;
    switch (record.kind) {
    case Kind::Text:
    case Kind::Snapshot:
    case Kind::Substitute:
    case Kind::SubstituteIn:
    case Kind::SubstituteInPage:
        payload.bytes = record.bytes;
        break;
    case Kind::File:
    case Kind::Saving:
        // Six numbers, 48 bytes in all; the path after them is whatever remains of the payload, so
        // it needs no length of its own.
        PutNumber(payload.numbers, record.file.stamp.device);
        PutNumber(payload.numbers, record.file.stamp.inode);
        PutNumber(payload.numbers, record.file.stamp.size);
        PutNumber(payload.numbers, static_cast<std::uint64_t>(record.file.stamp.modifiedNs));
        PutNumber(payload.numbers, record.file.checksum);
        PutNumber(payload.numbers, EncodingNumber(record.file.encoding));
        payload.bytes = record.file.path;
        break;
    case Kind::Insert:
        PutNumber(payload.numbers, record.position);
        payload.bytes = record.bytes;
        break;
    case Kind::Delete:
        PutNumber(payload.numbers, record.position);
        PutNumber(payload.numbers, record.length);
        break;
    case Kind::State:
        PutNumber(payload.numbers, record.length);
        payload.bytes = record.bytes;
        break;
    case Kind::SaveFailed:
        break;
    }
    return payload;
}

// Kind, payload length, payload, then the checksum of all three, handed on in pieces: the
// record's own bytes as they are, never copied here.
bool WriteFramed(Kind kind, const Payload& payload,
                 const std::function<bool(std::string_view piece)>& write) {
    // An Insert of "abc" at 5 has a payload of 8 + 3 = 11 bytes and goes out as a head of 1 + 8 +
    // 8 = 17 bytes, the 3 bytes of text and 8 of checksum, 28 in all.
    std::string head;
    head += static_cast<char>(kind);
    PutNumber(head, payload.numbers.size() + payload.bytes.size());
    head += payload.numbers;
    Checksum sum;
    sum.Feed(head);
    sum.Feed(payload.bytes);
    std::string tail;
    PutNumber(tail, sum.Value());
    // Stops at the first piece that fails, which may leave part of a record behind; DecodeJournal
    // then ends before it.
    return write(head) && (payload.bytes.empty() || write(payload.bytes)) && write(tail);
}

// The payload's bytes must not lie in `out` itself, as growing it may free them.
void AppendFramed(std::string& out, Kind kind, const Payload& payload) {
    // Grown as appending would grow it, so that many small records do not copy what waits.
    const std::size_t needed =
        out.size() + 1 + 8 + payload.numbers.size() + payload.bytes.size() + 8;
    // With a capacity of 100, a need of 110 reserves 200 and a need of 500 reserves 500.
    if (out.capacity() < needed) {
        out.reserve(std::max(needed, 2 * out.capacity()));
    }
    WriteFramed(kind, payload, [&out](std::string_view piece) {
        out += piece;
        return true;
    });
}

// False when the payload does not fit its kind.
bool ReadPayload(std::string_view payload, bool withEncodings, JournalRecord& record) {
    // The caller has set the record's kind already; it decides how the payload is taken apart.
    std::uint64_t number = 0;
    switch (record.kind) {
    case Kind::Text:
    case Kind::Snapshot:
        record.bytes = payload;
        return true;
    case Kind::Substitute:
    case Kind::SubstituteInPage:
        record.bytes = payload;
        return payload.size() == 256;
    case Kind::SubstituteIn:
        record.bytes = payload;
        // A table and at least one part of two numbers: 272 bytes is the least accepted, then 288.
        // Whether the parts fit the text is for Replay to check.
        return payload.size() > 256 && (payload.size() - 256) % 16 == 0;
    case Kind::File:
    case Kind::Saving:
        if (!TakeNumber(payload, record.file.stamp.device) ||
            !TakeNumber(payload, record.file.stamp.inode) ||
            !TakeNumber(payload, record.file.stamp.size) || !TakeNumber(payload, number)) {
            return false;
        }
        record.file.stamp.modifiedNs = static_cast<std::int64_t>(number);
        // The checksum is CRC-32 in a field of eight bytes: the writer leaves the upper half 0.
        if (!TakeNumber(payload, number) || number > UINT32_MAX) {
            return false;
        }
        record.file.checksum = static_cast<std::uint32_t>(number);
        // Under the older header no encoding was written, and the path starts right after the
        // checksum.
        if (withEncodings &&
            !(TakeNumber(payload, number) && ReadEncoding(number, record.file.encoding))) {
            return false;
        }
        record.file.path = payload;
        return true;
    case Kind::Insert:
        if (!TakeNumber(payload, record.position)) {
            return false;
        }
        record.bytes = payload;
        return true;
    case Kind::Delete:
        // Exactly 16 bytes: anything left over means the payload is not a Delete's.
        return TakeNumber(payload, record.position) && TakeNumber(payload, record.length) &&
               payload.empty();
    case Kind::State:
        if (!TakeNumber(payload, record.length)) {
            return false;
        }
        record.bytes = payload;
        return true;
    case Kind::SaveFailed:
        return payload.empty();
    }
    return false;
}

// A journal of the version before encodings had no records past Snapshot.
bool KnownKind(unsigned char kind, bool withEncodings) {
    // Relies on the kinds being numbered without gaps. A kind added at the end must become the
    // upper bound here, or reading stops at its first record.
    const Kind last = withEncodings ? Kind::SubstituteInPage : Kind::Snapshot;
    return kind >= static_cast<unsigned char>(Kind::Text) &&
           kind <= static_cast<unsigned char>(last);
}

} // namespace

JournalRecord JournalRecord::Make(Kind kind, std::uint64_t position, std::uint64_t length,
                                  std::string_view bytes) {
    JournalRecord record;
    record.kind = kind;
    record.position = position;
    record.length = length;
    record.bytes = bytes;
    return record;
}

JournalRecord JournalRecord::Whole(Kind kind, std::string_view text) {
    return Make(kind, 0, 0, text);
}

JournalRecord JournalRecord::FromFile(const FileOrigin& file) {
    JournalRecord record = Make(Kind::File, 0, 0, {});
    record.file = file;
    return record;
}

JournalRecord JournalRecord::Insert(std::uint64_t position, std::string_view bytes) {
    return Make(Kind::Insert, position, 0, bytes);
}

JournalRecord JournalRecord::Delete(std::uint64_t position, std::uint64_t length) {
    return Make(Kind::Delete, position, length, {});
}

JournalRecord JournalRecord::Substitute(const std::array<unsigned char, 256>& table) {
    // The view carries its length, so zero bytes in the table do not end it.
    return Make(Kind::Substitute, 0, 0,
                std::string_view(reinterpret_cast<const char*>(table.data()), table.size()));
}

JournalRecord JournalRecord::SubstituteInPage(const std::array<unsigned char, 256>& table) {
    JournalRecord record = Substitute(table);
    record.kind = Kind::SubstituteInPage;
    return record;
}

JournalRecord JournalRecord::State(std::uint64_t lines, std::string_view fileName) {
    // The line count travels in the length field, which for this kind has nothing to do with the
    // size of the name.
    return Make(Kind::State, 0, lines, fileName);
}

JournalRecord JournalRecord::SubstituteIn(const std::array<unsigned char, 256>& table,
                                          const std::vector<TextRange>& parts) {
    JournalRecord record = Substitute(table);
    record.kind = Kind::SubstituteIn;
    for (const TextRange& part : parts) {
        PutNumber(record.bytes, part.from);
        // Written as a start and a length, not an end: the part from 10 to 14 becomes 10 and 4,
        // and Parts() adds them up again.
        PutNumber(record.bytes, part.to - part.from);
    }
    return record;
}

std::array<unsigned char, 256> JournalRecord::Table() const {
    std::array<unsigned char, 256> table{};
    // Takes no more than the first 256 bytes, since a SubstituteIn has its parts after them; if
    // there are fewer, the rest of the table stays zero.
    std::memcpy(table.data(), bytes.data(), std::min(bytes.size(), table.size()));
    return table;
}

std::vector<TextRange> JournalRecord::Parts() const {
    std::vector<TextRange> parts;
    // substr throws when it starts past the end, so the start is held to the size; a record
    // shorter than a table then has no parts.
    std::string_view rest =
        std::string_view(bytes).substr(std::min<std::size_t>(bytes.size(), 256));
    std::uint64_t from = 0;
    std::uint64_t length = 0;
    while (TakeNumber(rest, from) && TakeNumber(rest, length)) {
        // A sum too large for 64 bits wraps to below `from`, which the order check in Replay
        // refuses.
        parts.push_back({from, from + length});
    }
    return parts;
}

JournalRecord JournalRecord::Saving(const FileOrigin& file) {
    JournalRecord record = Make(Kind::Saving, 0, 0, {});
    record.file = file;
    return record;
}

JournalRecord JournalRecord::SaveFailed() {
    return Make(Kind::SaveFailed, 0, 0, {});
}

std::string EncodeRecord(const JournalRecord& record) {
    std::string framed;
    AppendRecord(framed, record);
    return framed;
}

void AppendRecord(std::string& out, const JournalRecord& record) {
    AppendFramed(out, record.kind, PayloadOf(record));
}

bool WriteRecord(const JournalRecord& record,
                 const std::function<bool(std::string_view piece)>& write) {
    return WriteFramed(record.kind, PayloadOf(record), write);
}

void AppendInsertRecord(std::string& out, std::uint64_t position, std::string_view bytes) {
    // Must keep the layout PayloadOf gives an Insert, position first, as ReadPayload reads both
    // alike.
    Payload payload{{}, bytes};
    PutNumber(payload.numbers, position);
    AppendFramed(out, Kind::Insert, payload);
}

JournalContents DecodeJournal(std::string_view bytes) {
    const bool withEncodings = bytes.starts_with(kJournalHeader);
    if (!withEncodings && !bytes.starts_with(kJournalHeaderWithoutEncodings)) {
        throw Exception(Translated("Journal", "It is not a journal of unsaved text."));
    }
    const std::uint64_t total = bytes.size();
    // Right for either header only because both are 19 bytes long.
    bytes.remove_prefix(kJournalHeader.size());
    JournalContents contents;
    while (!bytes.empty()) {
        // The record is tried on a copy of the view. `bytes` moves on only once the record has
        // proved whole, so a break leaves it at the start of the one that failed.
        std::string_view rest = bytes;
        const auto kind = static_cast<unsigned char>(rest.front());
        rest.remove_prefix(1);
        std::uint64_t length = 0;
        std::uint64_t checksum = 0;
        JournalRecord record;
        record.kind = static_cast<Kind>(kind);
        // The length is held against what is left before it is used, as removing more than that
        // from a view is undefined.
        if (!KnownKind(kind, withEncodings) || !TakeNumber(rest, length) || length > rest.size()) {
            break;
        }
        const std::string_view payload = rest.substr(0, length);
        rest.remove_prefix(length);
        // Kind, length and payload, without the checksum: the same run of bytes that WriteFramed
        // summed.
        const std::size_t framedSize = bytes.size() - rest.size();
        if (!TakeNumber(rest, checksum) || checksum != Checksum::Of(bytes.substr(0, framedSize)) ||
            !ReadPayload(payload, withEncodings, record)) {
            break;
        }
        contents.records.push_back(std::move(record));
        bytes = rest;
    }
    // With the 19-byte header, one whole record of 28 bytes and 10 bytes of a cut one, the total
    // is 57, unreadFrom is 47 and unreadBytes 10. When everything was read, unreadFrom is the
    // total and unreadBytes 0.
    contents.unreadBytes = bytes.size();
    contents.unreadFrom = total - bytes.size();
    return contents;
}
