#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct MultiBytePageTable;

// An East Asian code page of one to four bytes a character. Any bytes are read and written back
// byte for byte: bytes that form no character of the page are held as stand-ins U+F700 + byte
// (for bytes from 0x80 on; ASCII is itself), and so is a sequence whose character the page
// writes as other bytes (CP932's NEC and IBM rows, Big5's and Johab's duplicates; of CP932's the
// one Windows writes is kept) or that falls among the stand-ins (U+F780 to U+F7FF), so that each
// character decoded has one way back.
class MultiBytePage {
public:
    // Every page known, in the order a menu lists them.
    static std::span<const MultiBytePage> All();
    static std::optional<MultiBytePage> Numbered(int number);

    // Windows' number for it.
    int Number() const;
    // As the user knows it: "Shift_JIS", "GB18030".
    QString Name() const;
    // Whether the page shifts between sets (ISO-2022), so a character's bytes depend on the last.
    bool Stateful() const;
    bool operator==(const MultiBytePage& other) const { return table_ == other.table_; }

private:
    friend class MultiBytePageDecoder;
    friend class MultiBytePageEncoder;
    explicit MultiBytePage(const MultiBytePageTable& table)
        : table_(&table) {}
    const MultiBytePageTable* table_;
};

// A page's bytes as UTF-8, a block at a time; a sequence split between blocks is carried over.
// A byte that starts no character of the page is a stand-in, or ASCII itself, and the byte after
// it is read again on its own.
//
// ISO-2022 is read as its encoder here writes it: ISO-2022-JP opens each run of JIS X 0208 with
// ESC $ B and closes it with ESC ( B before the next ASCII character and at the end; ISO-2022-KR
// starts with the header ESC $ ) C where the text has KS X 1001 at all and puts each run of it
// between SO and SI. Shifts it would not write there are characters: a shift into the
// double-byte set only before a pair of it, out of it only before ASCII or the end (the first
// byte after the shift is then ASCII even where a shift in follows). Inside a run, a byte that
// forms no pair is a stand-in whatever its value, U+F700 + byte, and is written back without
// leaving the run. What cannot come back is said by Exact().
class MultiBytePageDecoder {
public:
    explicit MultiBytePageDecoder(MultiBytePage page);
    void Append(std::string_view bytes, std::string& out);
    // Decodes what the last block left pending, as the end of the bytes.
    void End(std::string& out);
    // After End: whether the text decoded encodes back into the very bytes. Only ISO-2022 can
    // fail: a text that ends inside a run (its closing shift is written back), and for
    // ISO-2022-KR bytes with a pair that do not start with the header, or with it and no pair.
    bool Exact() const { return exact_; }

private:
    enum class Shift { Out, JustOut, In };
    struct Flat;
    struct Unit {
        std::size_t length; // 0: the bytes stop inside a sequence
        char32_t character; // kNoCharacter for a shift
    };
    static const Flat* FlatOf(const MultiBytePageTable& table);
    std::size_t DecodeTable(const unsigned char* from, std::size_t i, std::size_t end,
                            std::size_t n, char*& to);
    std::size_t DecodeBlocks(const unsigned char* from, std::size_t i, std::size_t end,
                             std::size_t n, char*& to);
    std::size_t DecodeBlock(const unsigned char* block, char*& to, bool& stopped) const;
    std::size_t DecodeUnits(const unsigned char* from, std::size_t i, std::size_t end,
                            std::size_t n, char*& to);
    Unit Read(const unsigned char* bytes, std::size_t n, bool atEnd);
    Unit ReadTable(const unsigned char* bytes, std::size_t n, bool atEnd) const;
    Unit ReadIso2022(const unsigned char* bytes, std::size_t n, bool atEnd);
    Unit ReadIso2022Out(const unsigned char* bytes, std::size_t n, bool atEnd);
    char32_t PairOf(unsigned char lead, unsigned char trail) const;
    char32_t FourByteCharacter(const unsigned char* bytes) const;
    // Reads what is pending with the first bytes of the block; returns how many of them it took.
    std::size_t FinishPending(std::string_view bytes, bool atEnd, std::string& out);
    void Put(char32_t c, std::string& out);
    void Put(char32_t c, char*& to);
    void EndIso2022();

    const MultiBytePageTable* table_;
    // For a page without shifts; nullptr for ISO-2022.
    const Flat* flat_;
    std::string pending_;
    Shift shift_ = Shift::Out;
    bool atStart_ = true;
    bool headerRead_ = false;
    bool anyPair_ = false;
    bool exact_ = true;
};

// UTF-8 as a page's bytes, a block at a time; a sequence split between blocks is taken whole.
// Writes ISO-2022 as MultiBytePageDecoder reads it.
class MultiBytePageEncoder {
public:
    explicit MultiBytePageEncoder(MultiBytePage page);
    bool Holds(char32_t c) const;
    // Appends the bytes of the characters up to the first the page does not have, or the first
    // bytes that are not UTF-8; nothing more after that.
    void Append(std::string_view utf8, std::string& out);
    // The character the page lacks, U+FFFD for bytes that are not UTF-8; nothing while the text
    // is held.
    std::optional<char32_t> Fault() const { return fault_; }
    // A stream that ends inside a sequence is at fault. ISO-2022 closes its last run here, so it
    // needs the other End; this one notes U+FFFD where closing bytes are due.
    void End();
    void End(std::string& out);

private:
    void AppendCharacters(std::string_view utf8, std::string& out);
    std::size_t EncodeTable(const unsigned char* from, std::size_t i, std::size_t end,
                            std::size_t n, char*& to);
    std::size_t PutFourBytes(const unsigned char* utf8, char32_t c, std::size_t length,
                             char*& to) const;
    std::size_t EncodeCharacters(const unsigned char* from, std::size_t i, std::size_t end,
                                 std::size_t n, char*& to);
    void HoldUntilAPair(std::string& out, std::size_t start);
    std::size_t FinishPending(std::string_view utf8, std::string& out);
    // Writes c at `to`; false, with the fault noted, when the page lacks it.
    bool Put(char32_t c, char*& to);
    void PutIso2022(char32_t c, std::uint32_t pair, char*& to);

    const MultiBytePageTable* table_;
    // The bytes of each character of the Basic Multilingual Plane, most significant first; 0
    // where there are none.
    const std::vector<std::uint32_t>* bytes_;
    // The same as written for a page without shifts, but for four bytes and surrogates: the bytes
    // in their order, and in the top byte how many there are; ASCII and the stand-ins too.
    const std::vector<std::uint32_t>* units_;
    std::string pending_;
    std::optional<char32_t> fault_;
    bool in_ = false;
    // ISO-2022-KR: whether a pair has come, and what was written before it.
    bool started_ = false;
    std::string held_;
};
