#include "FileContent.h"

#include "codepages/CodePage.h"
#include "encodings/TextPieces.h"
#include "encodings/Utf16.h"
#include "errors/Exceptions.h"
#include "errors/Translated.h"

#include <memory>

bool FileContent::WriteInPieces(const std::function<bool(std::string_view piece)>& write) const {
    if (!write(ByteOrderMark(encoding_))) {
        return false;
    }
    const Encode encode = EncoderOf();
    std::string encoded;
    return ForEachTextPiece(text_, [&](std::string_view piece) {
        if (!(encode ? WriteEncoded(piece, encode, encoded, write) : write(piece))) {
            return false;
        }
        if (progress_.written) {
            progress_.written(piece.size());
        }
        return true;
    });
}

FileContent::Encode FileContent::EncoderOf() const {
    if (IsUtf16(encoding_)) {
        auto encoder = std::make_shared<Utf16Encoder>(Utf16Order(encoding_));
        return [encoder](std::string_view utf8, std::string& out) {
            encoder->Append(utf8, out);
        };
    }
    const auto page = encoding_.form == FileEncoding::Form::CodePage
                          ? CodePage::Numbered(encoding_.codePage)
                          : std::nullopt;
    if (!page) {
        return {};
    }
    auto encoder = std::make_shared<CodePageEncoder>(*page);
    return [encoder](std::string_view utf8, std::string& out) {
        encoder->Append(utf8, out);
        if (encoder->Fault()) {
            throw Exception(
                Translated("Files", "the text has characters its encoding does not have"));
        }
    };
}

bool FileContent::WriteEncoded(std::string_view piece, const Encode& encode, std::string& encoded,
                               const std::function<bool(std::string_view piece)>& write) {
    constexpr std::size_t kChunk = 1 << 20;
    for (std::size_t at = 0; at < piece.size(); at += kChunk) {
        encoded.clear();
        encode(piece.substr(at, kChunk), encoded);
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
