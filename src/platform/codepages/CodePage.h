#pragma once

#include "encodings/ByteCounts.h"

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct CodePageTable;

// A one-byte code page: each byte one character, each character at most one byte. A byte the
// code page leaves undefined has a stand-in character of its own, so that any file is read and
// written back byte for byte.
class CodePage {
public:
    // Every code page known, in the order a menu lists them.
    static std::span<const CodePage> All();
    static std::optional<CodePage> Numbered(int number);

    // Windows' number for it.
    int Number() const;
    // As the user knows it: "Windows-1252", "KOI8-R".
    QString Name() const;
    char32_t CharacterOf(unsigned char byte) const;
    bool operator==(const CodePage& other) const { return table_ == other.table_; }

private:
    explicit CodePage(const CodePageTable& table)
        : table_(&table) {}
    const CodePageTable* table_;
};

// Whether a code page's character stands in for a byte without one (or is a C1 control): shown
// as the byte's value.
bool IsStandIn(char32_t c);

// A code page's bytes as UTF-8, a block at a time.
class CodePageDecoder {
public:
    explicit CodePageDecoder(CodePage page);
    void Append(std::string_view bytes, std::string& out) const;
    // How many more bytes the counted bytes take as UTF-8 than as themselves.
    std::uint64_t Growth(const ByteCounts& counts) const;

private:
    // Each character's UTF-8 in the first of four bytes.
    std::array<std::uint32_t, 256> utf8_{};
    std::array<unsigned char, 256> lengths_{};
};

// UTF-8 as a code page's bytes, a block at a time; a sequence split between blocks is taken whole.
class CodePageEncoder {
public:
    explicit CodePageEncoder(CodePage page);
    bool Holds(char32_t c) const;
    // Appends the bytes of the characters up to the first the code page does not have, or the
    // first bytes that are not UTF-8; nothing more after that.
    void Append(std::string_view utf8, std::string& out);
    // The character the code page lacks, U+FFFD for bytes that are not UTF-8; nothing while the
    // text is held.
    std::optional<char32_t> Fault() const { return fault_; }
    // A stream that ends inside a sequence is at fault.
    void End();

private:
    // Encodes what follows a sequence the last block cut short; returns how much it took.
    std::size_t FinishPending(std::string_view utf8, std::string& out);
    // Encodes ASCII and two-byte sequences from `i` on; returns where it stopped.
    std::size_t AppendAsciiAndPairs(const unsigned char* from, std::size_t i, std::size_t n,
                                    char*& to);
    // Writes the byte of c at `to`; false, with the fault noted, when there is none.
    bool Put(char32_t c, char*& to);

    // Byte + 1 for each character of the Basic Multilingual Plane, 0 where there is none.
    std::vector<unsigned short> bytes_;
    std::string pending_;
    std::optional<char32_t> fault_;
};
