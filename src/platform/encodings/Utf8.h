#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF). With AVX2, 32 bytes at a time whatever they are; otherwise runs of ASCII are
// checked eight bytes at a time.
bool IsValidUtf8(std::string_view bytes);

// How long a sequence with this first byte is; 1 for ASCII and for bytes no sequence starts with.
std::size_t Utf8SequenceLength(unsigned char lead);

// The character of a well-formed sequence.
char32_t DecodeUtf8Sequence(std::string_view sequence);
// The length of the well-formed sequence the bytes start with, or 0 when they start with none
// (ASCII included) or with one cut short.
std::size_t WellFormedSequenceAt(std::string_view bytes);
// Whether the bytes, fewer than their first asks for, can still become a well-formed sequence.
bool CouldBecomeSequence(std::string_view bytes);

// A code unit of a UTF-16 or UTF-32 file that is no character (a lone surrogate, a value past
// U+10FFFF) is held in the text as the sequence UTF-8's pattern gives its value, shortest form,
// up to seven bytes (a lead FE carries 32 bits). That is no UTF-8, so the text control shows its
// bytes as blobs, and the file's unit is written back from it. Any value: a character's is its
// UTF-8.
void AppendValueAsSequence(std::uint32_t value, std::string& out);
// Writes it at `to`, which has room for seven bytes; returns how many it wrote.
std::size_t WriteValueAsSequence(std::uint32_t value, char* to);
// How long the sequence of a unit held so is, by its first byte; 0 where no such sequence starts.
std::size_t HeldUnitLength(unsigned char lead);
// The length of the sequence of a unit held so that the bytes start with, with its value; 0 where
// they start with none (a well-formed UTF-8 sequence is none).
std::size_t HeldUnitAt(std::string_view bytes, std::uint32_t& value);

// UTF-8 as the values of a wider encoding's code units, a block at a time, a sequence split
// between blocks taken whole: each character's value, and each held unit's up to the largest the
// encoding has (0xFFFF for UTF-16). Anything else (bytes that are not UTF-8) is a fault, handed
// on as U+FFFD where it ends; the rest goes on.
class Utf8Values {
public:
    explicit Utf8Values(std::uint32_t largestHeld)
        : largestHeld_(largestHeld) {}
    // Hands each run of ASCII to `putAscii` whole, as their values are its bytes, and each other
    // value to `put`.
    template <typename PutAscii, typename Put>
    void Append(std::string_view utf8, PutAscii putAscii, Put put);
    // A stream that ends inside a sequence is at fault.
    void End();
    bool Faulted() const { return faulted_; }
    // The bytes of a sequence the last block cut short, which the next completes.
    std::size_t Pending() const { return pending_.size(); }

private:
    // Takes the sequence the bytes start with, or carry on the one the last block cut short, from
    // `utf8`; its value once it is whole.
    bool TakeSequence(std::string_view& utf8, std::uint32_t& value);
    std::uint32_t ValueOf(std::string_view sequence);

    std::uint32_t largestHeld_;
    std::string pending_;
    bool faulted_ = false;
};

template <typename PutAscii, typename Put>
void Utf8Values::Append(std::string_view utf8, PutAscii putAscii, Put put) {
    while (!utf8.empty()) {
        if (pending_.empty()) {
            std::size_t ascii = 0;
            while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80) {
                ++ascii;
            }
            putAscii(utf8.substr(0, ascii));
            utf8.remove_prefix(ascii);
            if (utf8.empty()) {
                return;
            }
        }
        if (std::uint32_t value = 0; TakeSequence(utf8, value)) {
            put(value);
        }
    }
}

// Counts, block by block, the sequences of a byte stream that are well-formed UTF-8 and the
// bytes that are part of none (stray bytes), each on its own as a text control shows them. A
// well-formed start of a sequence that the stream ends in is stray bytes, and counted apart too.
class Utf8Census {
public:
    void Feed(std::string_view block);
    void End();
    // Sequences of two bytes or more.
    std::uint64_t Sequences() const { return sequences_; }
    std::uint64_t StrayBytes() const { return strayBytes_; }
    // The stray bytes of a sequence the stream ends in.
    std::size_t CutOffAtEnd() const { return cutOffAtEnd_; }
    bool Valid() const { return strayBytes_ == 0 && pending_.empty(); }
    // Whether the bytes are UTF-8 written by a program that let a few others in: the sequences
    // outnumber the stray bytes (one cut off at the end counts as a sequence). A Latin-1 byte
    // in a UTF-8 text is one stray byte among its sequences; a text in a one-byte code page
    // has a stray byte for almost every letter above ASCII, and seldom a pair that happens to be
    // a sequence.
    bool MostlyUtf8() const;
    // Whether no bytes still to come could make the stream mostly UTF-8: the rest need not be
    // counted then.
    bool NotUtf8Whatever(std::uint64_t bytesLeft) const;

private:
    // Carries on a sequence the last block cut short; returns how much of the block it took.
    std::size_t FinishPending(std::string_view block);
    void Count(std::string_view block);

    std::string pending_;
    std::uint64_t sequences_ = 0;
    std::uint64_t strayBytes_ = 0;
    std::size_t cutOffAtEnd_ = 0;
};

// Checks a byte stream block by block; a sequence split between blocks is checked whole.
class Utf8Checker {
public:
    void Feed(std::string_view block);
    bool Valid() const { return valid_ && pending_.empty(); }

private:
    std::string pending_; // the start of a sequence the last block cut short
    bool valid_ = true;
};
