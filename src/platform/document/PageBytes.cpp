#include "PageBytes.h"

#include "TextWork.h"
#include "errors/Exceptions.h"
#include "errors/Translated.h"

namespace {
// What the decoder and the encoder ask for beyond a piece's own bytes.
constexpr std::size_t kRoomAtTheEnd = 1024;
} // namespace

std::string EncodedInPage(std::string_view utf8, MultiBytePage page, WorkProgress& progress) {
    MultiBytePageEncoder encoder(page);
    std::string bytes;
    // Room for the most it can grow to without shifts (GB18030's four bytes for two of UTF-8), so
    // it is never copied to grow; only what is written takes memory.
    bytes.reserve(2 * utf8.size() + kRoomAtTheEnd);
    const auto requireNoFault = [&encoder, page] {
        if (const auto c = encoder.Fault()) {
            throw Exception(FilledIn(
                Translated("Document", "This text is %1, which has no %2; nothing was changed."),
                {page.Name().toStdString(), Quoted(QString::fromUcs4(&*c, 1)).toStdString()}));
        }
    };
    ForEachPiece(utf8, progress, [&](std::string_view piece) {
        encoder.Append(piece, bytes);
        requireNoFault();
    });
    encoder.End(bytes);
    requireNoFault();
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
