// Every code page's decoder and encoder, as a file read and saved a block at a time meets them:
// any bytes decode alike whole and in blocks into valid UTF-8, grown by what the byte counts
// foretell, and encode back into themselves however the UTF-8 is cut; the same bytes taken as
// UTF-8 encode as the code page's own characters read one by one say (the bytes of the
// characters up to the first it lacks, or the first that is not UTF-8, and that one at fault);
// and a text that ends inside a sequence is at fault once it ends.
// Input: a choice of where the bytes are cut, one of where the UTF-8 is cut, then the bytes.

#include "Fuzzing.h"
#include "Utf8Reference.h"
#include "codepages/CodePage.h"
#include "encodings/ByteCounts.h"
#include "encodings/Utf8.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr char32_t kNotUtf8 = 0xFFFD;

std::vector<std::string_view> Whole(std::string_view text) {
    return {text};
}

// A code page's decoder, an encoder that has seen nothing yet, and the characters it has, read
// one by one; made once, since an encoder's table takes longer to make than a short text to
// encode. Each encoding starts from a copy of the fresh encoder made into the same room.
struct Page {
    explicit Page(const CodePage& page)
        : decoder(page)
        , fresh(page)
        , encoder(page) {
        for (int byte = 0; byte < 256; ++byte) {
            characters.insert(page.CharacterOf(static_cast<unsigned char>(byte)));
        }
    }
    CodePageEncoder& FreshEncoder() {
        encoder = fresh;
        return encoder;
    }
    CodePageDecoder decoder;
    CodePageEncoder fresh;
    CodePageEncoder encoder;
    std::set<char32_t> characters;
};

std::vector<Page>& Pages() {
    static std::vector<Page> pages(CodePage::All().begin(), CodePage::All().end());
    return pages;
}

std::string Decoded(const Page& page, const std::vector<std::string_view>& blocks) {
    std::string utf8;
    for (const std::string_view block : blocks) {
        page.decoder.Append(block, utf8);
    }
    return utf8;
}

struct Encoding {
    std::string bytes;
    std::optional<char32_t> fault;
};

Encoding Encoded(Page& page, const std::vector<std::string_view>& blocks) {
    CodePageEncoder& encoder = page.FreshEncoder();
    Encoding encoding;
    for (const std::string_view block : blocks) {
        encoder.Append(block, encoding.bytes);
    }
    encoder.End();
    encoding.fault = encoder.Fault();
    return encoding;
}

// What encoding the text should give: the UTF-8 of the characters encoded (not their bytes,
// which a code page with a character twice may choose between) and the fault.
struct Expected {
    std::string utf8;
    std::optional<char32_t> fault;
};

Expected ExpectedEncoding(const Page& page, std::string_view text) {
    Expected expected;
    while (!text.empty()) {
        const std::optional<reference::CodePoint> c = reference::DecodeFront(text);
        if (!c) {
            expected.fault = kNotUtf8;
            break;
        }
        if (!page.characters.contains(c->value)) {
            expected.fault = c->value;
            break;
        }
        expected.utf8 += text.substr(0, c->length);
        text.remove_prefix(c->length);
    }
    return expected;
}

// The UTF-8 of the bytes without the end of its last sequence: the bytes before its character,
// and a fault only once the text ends.
void RequireCutSequenceFaultsAtEnd(Page& page, std::string_view bytes, std::string_view utf8,
                                   std::uint8_t cuts) {
    if (utf8.empty() || !reference::IsContinuation(utf8.back())) {
        return; // it ends in ASCII
    }
    CodePageEncoder& encoder = page.FreshEncoder();
    std::string encoded;
    for (const std::string_view block : Blocks(utf8.substr(0, utf8.size() - 1), cuts)) {
        encoder.Append(block, encoded);
    }
    Require(!encoder.Fault(), "no fault before the text ends");
    encoder.End();
    Require(encoder.Fault() == kNotUtf8, "a sequence cut off at the end at fault");
    Require(encoded == bytes.substr(0, bytes.size() - 1), "the bytes before the cut sequence");
}

void Check(Page& page, std::string_view bytes, const ByteCounts& counts, std::uint8_t byteCuts,
           std::uint8_t utf8Cuts) {
    const std::string utf8 = Decoded(page, Whole(bytes));
    Require(Decoded(page, Blocks(bytes, byteCuts)) == utf8, "decoded whole and in blocks alike");
    Require(IsValidUtf8(utf8), "decoded into valid UTF-8");
    Require(page.decoder.Growth(counts) == utf8.size() - bytes.size(),
            "the growth the byte counts foretell");

    for (const auto& blocks : {Whole(utf8), Blocks(utf8, utf8Cuts)}) {
        const Encoding back = Encoded(page, blocks);
        Require(!back.fault && back.bytes == bytes, "encoded back into the very bytes");
    }
    RequireCutSequenceFaultsAtEnd(page, bytes, utf8, utf8Cuts);

    const Expected expected = ExpectedEncoding(page, bytes);
    for (const auto& blocks : {Whole(bytes), Blocks(bytes, byteCuts)}) {
        const Encoding encoding = Encoded(page, blocks);
        Require(encoding.fault == expected.fault, "the fault the characters say");
        Require(Decoded(page, Whole(encoding.bytes)) == expected.utf8,
                "the characters up to the fault encoded");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t byteCuts = input.Choice();
    const std::uint8_t utf8Cuts = input.Choice();
    const std::string_view bytes = input.Rest();
    ByteCounts counts;
    for (const std::string_view block : Blocks(bytes, byteCuts)) {
        counts.Feed(block);
    }
    for (Page& page : Pages()) {
        Check(page, bytes, counts, byteCuts, utf8Cuts);
    }
    return 0;
}
