#include "PageBytes.h"

#include "TextWork.h"
#include "errors/Exceptions.h"
#include "errors/Translated.h"

std::string EncodedInPage(std::string_view utf8, MultiBytePage page, WorkProgress& progress) {
    MultiBytePageEncoder encoder(page);
    std::string bytes;
    bytes.reserve(utf8.size());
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
    utf8.reserve(bytes.size() + bytes.size() / 2);
    ForEachPiece(bytes, progress, [&](std::string_view piece) { decoder.Append(piece, utf8); });
    decoder.End(utf8);
    return utf8;
}
