/*
 * Checks the journal's byte format from both sides. Most tests encode records, join them behind a
 * header and decode the result, while others build frames by hand to reach bytes that the encoder
 * does not write. A frame is a kind byte, an eight-byte payload length, the payload and an
 * eight-byte checksum, with numbers stored lowest byte first. Damage after a good header is
 * reported through CutShort, together with the records read before it; input without a good header
 * throws instead.
 */
#include "journal/JournalRecords.h"

#include "document/Checksum.h"
#include "encodings/ByteSubstitution.h"
#include "errors/Exceptions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Kind = JournalRecord::Kind;

// The order matters to the callers: the damage test cuts into the last record and expects exactly
// the first two to survive damage to the third. The texts with a NUL inside are given an explicit
// length (5 + 2 + 1 + 4 = 12 for the first), since a plain literal would end at the NUL.
std::vector<JournalRecord> EveryKind() {
    ByteTable table{};
    for (int i = 0; i < 256; ++i) {
        // Reversing the byte values gives each entry a different value, 0 to 255 and 255 to 0, so
        // a table entry lost or shifted on the way shows up in the comparison.
        table[i] = static_cast<unsigned char>(255 - i);
    }
    return {
        JournalRecord::Whole(Kind::Text, std::string("start\r\n\0text", 12)),
        JournalRecord::FromFile({"/home/u/gr\xc3\xbc\xc3\x9f.txt",
                                 {1, 2, 3, -4},
                                 0xdeadbeef,
                                 FileEncoding::InCodePage(20866)}),
        JournalRecord::FromFile({"/u/16.txt", {5, 6, 7, 8}, 1, FileEncoding::Utf16BigEndian}),
        JournalRecord::FromFile({"/u/8.txt", {5, 6, 7, 8}, 1, FileEncoding::Utf8WithMark}),
        JournalRecord::FromFile({"/u/32.txt", {5, 6, 7, 8}, 1, FileEncoding::Utf32LittleEndian}),
        JournalRecord::FromFile({"/u/32be.txt",
                                 {5, 6, 7, 8},
                                 1,
                                 FileEncoding{FileEncoding::Form::Utf32BigEndian, 0, false}}),
        JournalRecord::Insert(7, std::string("\0\xff\r\n", 4)),
        JournalRecord::Delete(3, 2),
        JournalRecord::Substitute(table),
        JournalRecord::SubstituteInPage(table),
        JournalRecord::State(12, "/home/u/a.txt"),
        JournalRecord::Whole(Kind::Snapshot, ""),
    };
}

// Nothing separates the records, so the size of a journal of the first n records is also the
// offset at which the next one starts. The damage test relies on this.
std::string Journal(const std::vector<JournalRecord>& records) {
    std::string bytes(kJournalHeader);
    for (const JournalRecord& record : records) {
        bytes += EncodeRecord(record);
    }
    return bytes;
}

TEST(JournalRecords, EveryKindReadsBackAsWritten) {
    const std::vector<JournalRecord> records = EveryKind();
    const JournalContents contents = DecodeJournal(Journal(records));
    EXPECT_FALSE(contents.CutShort());
    EXPECT_EQ(contents.records, records);
}

// A crash may cut the file anywhere, and a disk may hand back a damaged byte: whatever whole
// records come before are read, and nothing after.
TEST(JournalRecords, ACutOrDamagedJournalGivesTheWholeRecordsBefore) {
    const std::vector<JournalRecord> records = EveryKind();
    const std::string whole = Journal(records);
    const std::size_t lastStart = whole.size() - EncodeRecord(records.back()).size();
    // The first cut falls exactly between two records, which looks like a journal that simply ends
    // there, so CutShort is expected to be false for it and true for the later cuts.
    for (std::size_t cut = lastStart; cut < whole.size(); ++cut) {
        const JournalContents contents = DecodeJournal(whole.substr(0, cut));
        EXPECT_EQ(contents.records.size(), records.size() - 1) << "cut at " << cut;
        EXPECT_EQ(contents.CutShort(), cut != lastStart) << "cut at " << cut;
    }
    const std::size_t insertStart = Journal({records[0], records[1]}).size();
    // These offsets hit the third record's kind byte, its length and its payload, which begins at
    // 9. The flip at 3 changes the length's third byte, claiming 0x400000 bytes more than there
    // are.
    for (const std::size_t at : {insertStart, insertStart + 3, insertStart + 12}) {
        std::string damaged = whole;
        damaged[at] = static_cast<char>(damaged[at] ^ 0x40);
        const JournalContents contents = DecodeJournal(damaged);
        EXPECT_TRUE(contents.CutShort()) << "damaged at " << at;
        EXPECT_EQ(contents.records,
                  std::vector<JournalRecord>(records.begin(), records.begin() + 2))
            << "damaged at " << at;
    }
}

// A file's checksum is CRC-32 in a field of eight bytes; a record with the upper half set is
// none the writer makes, and is refused as damaged rather than read as its lower half.
TEST(JournalRecords, AFileChecksumPast32BitsIsRefused) {
    const auto Number = [](std::uint64_t value) {
        std::string bytes;
        for (int byte = 0; byte < 8; ++byte) {
            bytes += static_cast<char>(value >> (8 * byte));
        }
        return bytes;
    };
    // The checksum covers the kind, the length and the payload, so it is taken before its own
    // bytes are appended.
    const auto Framed = [&Number](const std::string& payload) {
        std::string framed(1, static_cast<char>(Kind::File));
        framed += Number(payload.size()) + payload;
        return framed + Number(Checksum::Of(framed));
    };
    // The path has no length of its own: it runs from the sixth number to the end of the payload.
    const auto FileRecord = [&](std::uint64_t checksum) {
        return Framed(Number(1) + Number(2) + Number(3) + Number(4) + Number(checksum) + Number(0) +
                      "/a.txt");
    };
    const JournalContents held =
        DecodeJournal(std::string(kJournalHeader) + FileRecord(0xdeadbeef));
    ASSERT_EQ(held.records.size(), 1u);
    EXPECT_EQ(held.records[0].file.checksum, 0xdeadbeefu);
    // The lower half equals the value accepted above and the frame's checksum is right, so only
    // the extra bit 32 can cause the refusal.
    const JournalContents refused =
        DecodeJournal(std::string(kJournalHeader) + FileRecord(0x1deadbeefull));
    EXPECT_TRUE(refused.records.empty());
    EXPECT_TRUE(refused.CutShort());
}

// A journal an earlier version wrote, whose file records tell no encoding, is read; the file is
// then read in the encoding its bytes suggest. Kinds that version did not have are damage there.
TEST(JournalRecords, AJournalWithoutEncodingsIsReadTheirFilesToBeFoundOut) {
    std::string payload;
    // The 64-bit type is needed for the shifts, which go up to 56 and would be undefined on an
    // int.
    for (const std::uint64_t number : {1, 2, 3, 4, 0xbeef}) {
        for (int byte = 0; byte < 8; ++byte) {
            payload += static_cast<char>(number >> (8 * byte));
        }
    }
    payload += "/a.txt";
    // Both kinds framed here carry the same payload, so the two frames differ only in the kind
    // byte and the checksum that follows from it.
    const auto framed = [&payload](Kind kind) {
        std::string frame(1, static_cast<char>(kind));
        for (int byte = 0; byte < 8; ++byte) {
            frame += static_cast<char>(payload.size() >> (8 * byte));
        }
        frame += payload;
        const std::uint64_t sum = Checksum::Of(frame);
        for (int byte = 0; byte < 8; ++byte) {
            frame += static_cast<char>(sum >> (8 * byte));
        }
        return frame;
    };
    const std::string old = framed(Kind::File);
    const JournalRecord record = JournalRecord::FromFile({"/a.txt", {1, 2, 3, 4}, 0xbeef, {}});
    const JournalContents contents =
        DecodeJournal(std::string(kJournalHeaderWithoutEncodings) + old);
    ASSERT_EQ(contents.records.size(), 1u);
    EXPECT_FALSE(contents.CutShort());
    EXPECT_EQ(contents.records[0], record);
    EXPECT_FALSE(contents.records[0].file.encoding);
    // Under the header of today, the same frame is damaged.
    EXPECT_TRUE(DecodeJournal(std::string(kJournalHeader) + old).CutShort());
    // The second frame is well formed, so its kind alone stops the reading, and the file record
    // before it is still returned.
    const JournalContents saving =
        DecodeJournal(std::string(kJournalHeaderWithoutEncodings) + old + framed(Kind::Saving));
    EXPECT_EQ(saving.records, std::vector{record});
    EXPECT_TRUE(saving.CutShort());
    // Nor had it ciphers of a text's bytes in its code page.
    ByteTable identity{};
    for (int i = 0; i < 256; ++i) {
        identity[i] = static_cast<unsigned char>(i);
    }
    const std::string inPage = EncodeRecord(JournalRecord::SubstituteInPage(identity));
    EXPECT_TRUE(
        DecodeJournal(std::string(kJournalHeaderWithoutEncodings) + old + inPage).CutShort());
    // The same bytes read well under the current header, which shows that the refusal above comes
    // from the header and not from the frame.
    EXPECT_FALSE(DecodeJournal(std::string(kJournalHeader) + inPage).CutShort());
}

TEST(JournalRecords, WhatIsNoJournalIsRefused) {
    for (const std::string& garbage :
         {std::string(), std::string("hello"), std::string(4096, '\xff'),
          std::string(kJournalHeader.substr(0, 8))}) {
        EXPECT_THROW(DecodeJournal(garbage), Exception) << garbage.size();
    }
}

} // namespace
