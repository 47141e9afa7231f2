#include "Utf32.h"

#include <algorithm>

void Utf32Decoder::Append(std::string_view block, std::string& out) {
    if (!partial_.empty()) {
        const std::size_t taken = std::min(4 - partial_.size(), block.size());
        partial_.append(block.substr(0, taken));
        block.remove_prefix(taken);
        if (partial_.size() < 4) {
            return;
        }
        AppendUnits(partial_, out);
        partial_.clear();
    }
    const std::size_t whole = block.size() / 4 * 4;
    AppendUnits(block.substr(0, whole), out);
    partial_.assign(block.substr(whole));
}

// Written straight into the string, sized for the longest sequence a unit can take.
void Utf32Decoder::AppendUnits(std::string_view units, std::string& out) const {
    const std::size_t old = out.size();
    out.resize(old + units.size() / 4 * 7);
    char* to = out.data() + old;
    const auto* from = reinterpret_cast<const unsigned char*>(units.data());
    const bool little = order_ == ByteOrder::LittleEndian;
    for (std::size_t i = 0; i < units.size(); i += 4) {
        const std::uint32_t value = little ? from[i] | (from[i + 1] << 8) | (from[i + 2] << 16) |
                                                 (std::uint32_t{from[i + 3]} << 24)
                                           : (std::uint32_t{from[i]} << 24) | (from[i + 1] << 16) |
                                                 (from[i + 2] << 8) | from[i + 3];
        to += WriteValueAsSequence(value, to);
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

void Utf32Decoder::End() {
    if (!partial_.empty()) {
        fault_ = QT_TRANSLATE_NOOP("Files", "a number of bytes that is not a multiple of four");
    }
}

void Utf32Encoder::Append(std::string_view utf8, std::string& out) {
    const bool little = order_ == ByteOrder::LittleEndian;
    values_.Append(utf8, [little, &out](std::uint32_t value) {
        const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                               static_cast<char>(value >> 8), static_cast<char>(value)};
        if (little) {
            out += bytes[3];
            out += bytes[2];
            out += bytes[1];
            out += bytes[0];
        } else {
            out.append(bytes, 4);
        }
    });
}
