#include "FileContent.h"

#include "encodings/TextPieces.h"

bool FileContent::WriteInPieces(const std::function<bool(std::string_view piece)>& write) const {
    if (!write(ByteOrderMark(encoding_))) {
        return false;
    }
    std::optional<Utf16Encoder> utf16;
    if (IsUtf16(encoding_)) {
        utf16.emplace(Utf16Order(encoding_));
    }
    std::string encoded;
    return ForEachTextPiece(text_, [&](std::string_view piece) {
        if (!(utf16 ? WriteEncoded(piece, *utf16, encoded, write) : write(piece))) {
            return false;
        }
        if (progress_.written) {
            progress_.written(piece.size());
        }
        return true;
    });
}

bool FileContent::WriteEncoded(std::string_view piece, Utf16Encoder& encoder, std::string& encoded,
                               const std::function<bool(std::string_view piece)>& write) {
    constexpr std::size_t kChunk = 1 << 20;
    for (std::size_t at = 0; at < piece.size(); at += kChunk) {
        encoded.clear();
        encoder.Append(piece.substr(at, kChunk), encoded);
        if (!write(encoded)) {
            return false;
        }
    }
    return true;
}

bool WriteAll(QFileDevice& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
