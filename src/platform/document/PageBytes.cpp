#include "PageBytes.h"

#include "TextWork.h"
#include "errors/Exceptions.h"
#include "errors/Translated.h"

namespace {
// What the decoder and the encoder ask for beyond a piece's own bytes.
constexpr std::size_t kRoomAtTheEnd = 1024;
// Handed on in pieces that are no large block.
constexpr std::size_t kHandedOn = std::size_t{1} << 20;
} // namespace

void RequireNoFault(const MultiBytePageEncoder& encoder, MultiBytePage page) {
    if (const auto c = encoder.Fault()) {
        throw Exception(FilledIn(
            Translated("Document", "This text is %1, which has no %2; nothing was changed."),
            {page.Name().toStdString(), Quoted(QString::fromUcs4(&*c, 1)).toStdString()}));
    }
}

void EncodeInPage(std::string_view utf8, MultiBytePage page, WorkProgress& progress,
                  const std::function<void(std::string_view bytes)>& consume) {
    MultiBytePageEncoder encoder(page);
    std::string bytes;
    for (std::size_t at = 0; at < utf8.size(); at += kHandedOn) {
        const std::string_view piece = utf8.substr(at, kHandedOn);
        bytes.clear();
        encoder.Append(piece, bytes);
        RequireNoFault(encoder, page);
        consume(bytes);
        progress.Advance(piece.size());
    }
    bytes.clear();
    encoder.End(bytes);
    RequireNoFault(encoder, page);
    consume(bytes);
}

std::string EncodedInPage(std::string_view utf8, MultiBytePage page, WorkProgress& progress) {
    MultiBytePageEncoder encoder(page);
    std::string bytes;
    // Room for the most it can grow to without shifts (GB18030's four bytes for two of UTF-8), so
    // it is never copied to grow; only what is written takes memory.
    bytes.reserve(2 * utf8.size() + kRoomAtTheEnd);
    ForEachPiece(utf8, progress, [&](std::string_view piece) {
        encoder.Append(piece, bytes);
        RequireNoFault(encoder, page);
    });
    encoder.End(bytes);
    RequireNoFault(encoder, page);
    return bytes;
}

std::string DecodedFromPage(std::string_view bytes, MultiBytePage page, WorkProgress& progress) {
    MultiBytePageDecoder decoder(page);
    std::string utf8;
    // Room for the most it can grow to (three bytes of UTF-8 for a byte that stands in for
    // itself), so it is never copied to grow; only what is written takes memory.
    utf8.reserve(3 * bytes.size() + kRoomAtTheEnd);
    ForEachPiece(bytes, progress, [&](std::string_view piece) { decoder.Append(piece, utf8); });
    decoder.End(utf8);
    return utf8;
}
