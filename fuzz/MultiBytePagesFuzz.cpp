// Every multibyte code page's decoder and encoder, as a file read and saved a block at a time
// meets them: any bytes decode alike whole and in blocks into valid UTF-8, and the text encodes
// back into the very bytes however the UTF-8 is cut, unless the decoder said it could not (only
// ISO-2022 may); and the bytes taken as UTF-8 encode whole as they do in blocks.
// Input: a choice of where the bytes are cut, one of where the UTF-8 is cut, then the bytes.

#include "Fuzzing.h"
#include "codepages/MultiBytePage.h"
#include "encodings/Utf8.h"

#include <optional>
#include <string>
#include <vector>

namespace {

struct Decoding {
    std::string utf8;
    bool exact;
};

Decoding Decoded(const MultiBytePage& page, const std::vector<std::string_view>& blocks) {
    MultiBytePageDecoder decoder(page);
    Decoding decoding;
    for (const std::string_view block : blocks) {
        decoder.Append(block, decoding.utf8);
    }
    decoder.End(decoding.utf8);
    decoding.exact = decoder.Exact();
    return decoding;
}

struct Encoding {
    std::string bytes;
    std::optional<char32_t> fault;
    bool operator==(const Encoding&) const = default;
};

Encoding Encoded(const MultiBytePage& page, const std::vector<std::string_view>& blocks) {
    MultiBytePageEncoder encoder(page);
    Encoding encoding;
    for (const std::string_view block : blocks) {
        encoder.Append(block, encoding.bytes);
    }
    encoder.End(encoding.bytes);
    encoding.fault = encoder.Fault();
    return encoding;
}

void Check(const MultiBytePage& page, std::string_view bytes, std::uint8_t byteCuts,
           std::uint8_t utf8Cuts) {
    const Decoding whole = Decoded(page, {bytes});
    const Decoding cut = Decoded(page, Blocks(bytes, byteCuts));
    Require(cut.utf8 == whole.utf8 && cut.exact == whole.exact,
            "decoded whole and in blocks alike");
    Require(IsValidUtf8(whole.utf8), "decoded into valid UTF-8");
    Require(whole.exact || page.Stateful(), "a page without shifts always gives the bytes back");
    for (const auto& blocks :
         {std::vector{std::string_view(whole.utf8)}, Blocks(whole.utf8, utf8Cuts)}) {
        const Encoding back = Encoded(page, blocks);
        Require(!back.fault, "a decoded text encoded");
        Require(!whole.exact || back.bytes == bytes, "encoded back into the very bytes");
    }
    Require(Encoded(page, {bytes}) == Encoded(page, Blocks(bytes, byteCuts)),
            "any UTF-8 encoded whole and in blocks alike");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t byteCuts = input.Choice();
    const std::uint8_t utf8Cuts = input.Choice();
    const std::string_view bytes = input.Rest();
    for (const MultiBytePage& page : MultiBytePage::All()) {
        Check(page, bytes, byteCuts, utf8Cuts);
    }
    return 0;
}
