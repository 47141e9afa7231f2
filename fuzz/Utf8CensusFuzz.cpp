// The census of well-formed sequences and stray bytes that chooses a file's encoding: alike fed
// whole and in blocks, valid exactly when the UTF-8 check says so, counting what reading the
// bytes code point by code point counts, and choosing UTF-8 exactly when the text is valid or
// mostly UTF-8, else one of the code pages offered (the bytes as they are when none is).
// Input: a choice of where the blocks are cut, then the bytes.

#include "Fuzzing.h"
#include "Utf8Reference.h"
#include "codepages/CodePage.h"
#include "codepages/EncodingChoice.h"
#include "encodings/ByteCounts.h"
#include "encodings/Utf8.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Counts {
    std::uint64_t sequences = 0;
    std::uint64_t strayBytes = 0;
    std::size_t cutOffAtEnd = 0;
    bool operator==(const Counts&) const = default;
};

Counts Census(const std::vector<std::string_view>& blocks) {
    Utf8Census census;
    for (const std::string_view block : blocks) {
        census.Feed(block);
    }
    census.End();
    return {census.Sequences(), census.StrayBytes(), census.CutOffAtEnd()};
}

// Each well-formed sequence of two bytes or more counted, every other byte above ASCII stray;
// the start of one the bytes end before is stray and cut off at the end.
Counts Expected(std::string_view bytes) {
    Counts counts;
    while (!bytes.empty()) {
        const std::optional<reference::CodePoint> c = reference::DecodeFront(bytes);
        if (c) {
            counts.sequences += c->length >= 2 ? 1 : 0;
            bytes.remove_prefix(c->length);
        } else if (reference::CouldStillBecomeSequence(bytes)) {
            counts.cutOffAtEnd = bytes.size();
            counts.strayBytes += bytes.size();
            break;
        } else {
            ++counts.strayBytes;
            bytes.remove_prefix(1);
        }
    }
    return counts;
}

std::vector<CodePage> Numbered(std::initializer_list<int> numbers) {
    std::vector<CodePage> pages;
    for (const int number : numbers) {
        pages.push_back(*CodePage::Numbered(number));
    }
    return pages;
}

// UTF-8 for a text that is valid or mostly so; else a code page offered, or with none the
// bytes as they are.
void RequireChoice(const Utf8Census& census, const ByteCounts& counts) {
    static const std::vector<std::vector<CodePage>> offers = {
        {},
        Numbered({1252}),
        Numbered({1251, 20866, 866}),
        Numbered({1250, 28592, 1252}),
    };
    const bool utf8 = census.Valid() || census.MostlyUtf8();
    for (const std::vector<CodePage>& offered : offers) {
        const FileEncoding chosen = ChooseEncoding(census, counts, offered);
        if (utf8) {
            Require(chosen == FileEncoding::Utf8, "UTF-8 chosen for a text mostly UTF-8");
        } else if (offered.empty()) {
            Require(chosen == FileEncoding::Bytes, "the bytes as they are with no code page");
        } else {
            Require(std::any_of(offered.begin(), offered.end(),
                                [&chosen](const CodePage& page) {
                                    return chosen == FileEncoding::InCodePage(page.Number());
                                }),
                    "a code page offered");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t cuts = input.Choice();
    const std::string_view bytes = input.Rest();

    Utf8Census census;
    ByteCounts counts;
    for (const std::string_view block : Blocks(bytes, cuts)) {
        census.Feed(block);
        counts.Feed(block);
    }
    census.End();
    const Counts fed{census.Sequences(), census.StrayBytes(), census.CutOffAtEnd()};
    Require(fed == Census({bytes}), "counted alike whole and in blocks");
    Require(fed == Expected(bytes), "the counts of reading code point by code point");
    Require(census.Valid() == IsValidUtf8(bytes), "valid exactly when the UTF-8 check says so");
    RequireChoice(census, counts);
    return 0;
}
