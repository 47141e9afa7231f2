#include "Utf8.h"

#include "Utf8Kernels.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Where a sequence the block ends too early for begins, or the block's size.
std::size_t IncompleteTail(std::string_view block) {
    const std::size_t n = block.size();
    for (std::size_t back = 1; back <= 3 && back <= n; ++back) {
        const auto byte = static_cast<unsigned char>(block[n - back]);
        if (!IsContinuation(byte)) {
            return Utf8SequenceLength(byte) > back ? n - back : n;
        }
    }
    return n;
}

// The length of the well-formed sequence starting at `at`, or 0 when it is not one.
std::size_t SequenceLength(const unsigned char* at, std::size_t left) {
    const unsigned char lead = at[0];
    const std::size_t length = Utf8SequenceLength(lead);
    if (length == 1) {
        return 0;
    }
    // No overlong forms after E0 and F0, no surrogates after ED, nothing past U+10FFFF after F4.
    const unsigned char secondLow = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char secondHigh = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (left < length || at[1] < secondLow || at[1] > secondHigh) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(at[i])) {
            return 0;
        }
    }
    return length;
}

// Whether the bytes, fewer than their lead asks for, can still become a well-formed sequence.
bool IsWellFormedStart(const unsigned char* at, std::size_t left) {
    const unsigned char lead = at[0];
    if (Utf8SequenceLength(lead) == 1) {
        return false;
    }
    const unsigned char secondLow = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char secondHigh = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    if (left >= 2 && (at[1] < secondLow || at[1] > secondHigh)) {
        return false;
    }
    return std::all_of(at + std::min<std::size_t>(left, 2), at + left, IsContinuation);
}

// Where the run of ASCII from `i` ends, eight bytes at a time.
std::size_t AsciiRunEnd(const unsigned char* data, std::size_t i, std::size_t n) {
    for (;;) {
        std::uint64_t word = 0;
        if (i + sizeof word <= n) {
            std::memcpy(&word, data + i, sizeof word);
            if ((word & 0x8080808080808080u) == 0) {
                i += sizeof word;
                continue;
            }
        }
        if (i < n && data[i] < 0x80) {
            ++i;
            continue;
        }
        return i;
    }
}

// Where a run ends in which no byte is a continuation, nor the one after it, eight bytes at a
// time: every byte above ASCII in it starts no sequence, so it is a stray byte, counted into
// `stray`. Text in a one-byte code page is mostly such runs.
std::size_t StrayRunEnd(const unsigned char* data, std::size_t i, std::size_t n,
                        std::uint64_t& stray) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::uint64_t word = 0;
    while (i + sizeof word < n) {
        std::memcpy(&word, data + i, sizeof word);
        const std::uint64_t high = word & kHighBits;
        // Bit 7 set and bit 6 clear: 10xxxxxx.
        const std::uint64_t continuations = high & ~(word << 1);
        if (continuations != 0 || IsContinuation(data[i + sizeof word])) {
            break;
        }
        stray += static_cast<std::uint64_t>(std::popcount(high));
        i += sizeof word;
    }
    return i;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

std::size_t WellFormedSequenceAt(std::string_view bytes) {
    return bytes.empty() ? 0 : SequenceLength(Bytes(bytes), bytes.size());
}

bool CouldBecomeSequence(std::string_view bytes) {
    return !bytes.empty() && bytes.size() < Utf8SequenceLength(Bytes(bytes)[0]) &&
           IsWellFormedStart(Bytes(bytes), bytes.size());
}

std::size_t WriteValueAsSequence(std::uint32_t value, char* to) {
    if (value < 0x80) {
        *to = static_cast<char>(value);
        return 1;
    }
    // Each continuation byte carries six bits, and takes one from the lead's.
    std::size_t more = 1;
    while (more < 6 && value >= (std::uint32_t{1} << (5 * more + 6))) {
        ++more;
    }
    const std::uint64_t wide = value;
    *to++ = static_cast<char>(((0xFF00u >> (more + 1)) & 0xFFu) | (wide >> (6 * more)));
    for (std::size_t shift = 6 * more; shift != 0;) {
        shift -= 6;
        *to++ = static_cast<char>(0x80u | ((wide >> shift) & 0x3Fu));
    }
    return more + 1;
}

void AppendValueAsSequence(std::uint32_t value, std::string& out) {
    char sequence[7];
    out.append(sequence, WriteValueAsSequence(value, sequence));
}

std::size_t HeldUnitLength(unsigned char lead) {
    if (lead == 0xED) {
        return 3;
    }
    if (lead >= 0xF4 && lead <= 0xF7) {
        return 4;
    }
    if (lead >= 0xF8 && lead <= 0xFB) {
        return 5;
    }
    return lead == 0xFC || lead == 0xFD ? 6 : lead == 0xFE ? 7 : 0;
}

std::size_t HeldUnitAt(std::string_view bytes, std::uint32_t& value) {
    const std::size_t length = bytes.empty() ? 0 : HeldUnitLength(Bytes(bytes)[0]);
    if (length == 0 || bytes.size() < length) {
        return 0;
    }
    std::uint64_t held = Bytes(bytes)[0] & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if (!IsContinuation(Bytes(bytes)[i])) {
            return 0;
        }
        held = (held << 6) | (Bytes(bytes)[i] & 0x3Fu);
    }
    // The shortest form only, so that each unit has one sequence.
    constexpr std::uint64_t kSmallest[] = {0,       0,        0,         0x800,
                                           0x10000, 0x200000, 0x4000000, 0x80000000};
    const bool character = held < 0xD800 || (held > 0xDFFF && held <= 0x10FFFF);
    if (held < kSmallest[length] || held > 0xFFFFFFFF || character) {
        return 0;
    }
    value = static_cast<std::uint32_t>(held);
    return length;
}

void Utf8Values::End() {
    if (!pending_.empty()) {
        faulted_ = true;
        pending_.clear();
    }
}

bool Utf8Values::TakeSequence(std::string_view& utf8, std::uint32_t& value) {
    const auto lead = static_cast<unsigned char>(pending_.empty() ? utf8[0] : pending_[0]);
    const std::size_t length = std::max(Utf8SequenceLength(lead), HeldUnitLength(lead));
    if (pending_.empty() && utf8.size() >= length) {
        value = ValueOf(utf8.substr(0, length));
        utf8.remove_prefix(length);
        return true;
    }
    const std::size_t taken = std::min(length - pending_.size(), utf8.size());
    pending_.append(utf8.substr(0, taken));
    utf8.remove_prefix(taken);
    if (pending_.size() < length) {
        return false;
    }
    value = ValueOf(pending_);
    pending_.clear();
    return true;
}

std::uint32_t Utf8Values::ValueOf(std::string_view sequence) {
    if (WellFormedSequenceAt(sequence) == sequence.size()) {
        return DecodeUtf8Sequence(sequence);
    }
    std::uint32_t held = 0;
    if (HeldUnitAt(sequence, held) == sequence.size() && held <= largestHeld_) {
        return held;
    }
    faulted_ = true;
    return 0xFFFD;
}

char32_t DecodeUtf8Sequence(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    char32_t c = sequence.size() == 1 ? lead : lead & (0x7F >> sequence.size());
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        c = (c << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    }
    return c;
}

// A block that is UTF-8 throughout, as most are, is checked at the check's speed; its sequences
// are its lead bytes. Only a block with stray bytes is gone through a byte at a time.
void Utf8Census::Feed(std::string_view block) {
    block.remove_prefix(FinishPending(block));
    const std::size_t tail = IncompleteTail(block);
    const std::string_view whole = block.substr(0, tail);
    if (!IsValidUtf8(whole)) {
        Count(block);
        return;
    }
    sequences_ += static_cast<std::uint64_t>(
        std::count_if(whole.begin(), whole.end(), [](char c) { return (c & 0xC0) == 0xC0; }));
    Count(block.substr(tail));
}

std::size_t Utf8Census::FinishPending(std::string_view block) {
    std::size_t taken = 0;
    while (!pending_.empty() && taken < block.size()) {
        const std::size_t wanted = Utf8SequenceLength(Bytes(pending_)[0]);
        pending_ += block[taken];
        if (!IsWellFormedStart(Bytes(pending_), pending_.size())) {
            // The byte that broke it is the block's own, counted there.
            strayBytes_ += pending_.size() - 1;
            pending_.clear();
            return taken;
        }
        ++taken;
        if (pending_.size() == wanted) {
            ++sequences_;
            pending_.clear();
        }
    }
    return taken;
}

void Utf8Census::Count(std::string_view block) {
    const unsigned char* data = Bytes(block);
    const std::size_t n = block.size();
    std::size_t i = 0;
    while ((i = AsciiRunEnd(data, i, n)) < n) {
        if (const std::size_t end = StrayRunEnd(data, i, n, strayBytes_); end != i) {
            i = end;
        } else if (const std::size_t length = SequenceLength(data + i, n - i); length != 0) {
            ++sequences_;
            i += length;
        } else if (n - i < Utf8SequenceLength(data[i]) && IsWellFormedStart(data + i, n - i)) {
            pending_.assign(block.substr(i));
            return;
        } else {
            ++strayBytes_;
            ++i;
        }
    }
}

void Utf8Census::End() {
    cutOffAtEnd_ = pending_.size();
    strayBytes_ += pending_.size();
    pending_.clear();
}

bool Utf8Census::MostlyUtf8() const {
    if (strayBytes_ == 0) {
        return true;
    }
    const std::uint64_t cutOff = cutOffAtEnd_ != 0 ? 1 : 0;
    return sequences_ + cutOff > strayBytes_ - cutOffAtEnd_;
}

// Each sequence to come takes two bytes at least; one cut off at the end counts as one.
bool Utf8Census::NotUtf8Whatever(std::uint64_t bytesLeft) const {
    return strayBytes_ > sequences_ + pending_.size() + bytesLeft / 2 + 1;
}

bool IsValidUtf8(std::string_view bytes) {
#if QUIRLPAD_X86_AVX2
    if (HasAvx2()) {
        return IsValidUtf8Avx2(bytes);
    }
#endif
    return IsValidUtf8Scalar(bytes);
}

bool IsValidUtf8Scalar(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while ((i = AsciiRunEnd(data, i, n)) < n) {
        const std::size_t length = SequenceLength(data + i, n - i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

void Utf8Checker::Feed(std::string_view block) {
    if (!valid_) {
        return;
    }
    if (!pending_.empty()) {
        const std::size_t wanted = Utf8SequenceLength(static_cast<unsigned char>(pending_[0]));
        const std::size_t taken = std::min(wanted - pending_.size(), block.size());
        pending_.append(block.substr(0, taken));
        block.remove_prefix(taken);
        if (pending_.size() < wanted) {
            return;
        }
        valid_ = IsValidUtf8(pending_);
        pending_.clear();
    }
    const std::size_t tail = IncompleteTail(block);
    valid_ = valid_ && IsValidUtf8(block.substr(0, tail));
    pending_.assign(block.substr(tail));
}

std::size_t Utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 1;
}
