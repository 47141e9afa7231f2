#include "codepages/MultiBytePage.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unicode/ucnv.h>

namespace {

// ICU's converter as the reference: the one character it reads a sequence as, if any.
class IcuConverter {
public:
    explicit IcuConverter(const char* name) {
        UErrorCode status = U_ZERO_ERROR;
        converter_.reset(ucnv_open(name, &status));
        EXPECT_TRUE(U_SUCCESS(status)) << name;
        status = U_ZERO_ERROR;
        ucnv_setToUCallBack(converter_.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                            &status);
    }
    std::optional<char32_t> Character(const std::string& bytes) const {
        UChar units[8];
        UErrorCode status = U_ZERO_ERROR;
        ucnv_reset(converter_.get());
        const int32_t n = ucnv_toUChars(converter_.get(), units, 8, bytes.data(),
                                        static_cast<int32_t>(bytes.size()), &status);
        if (U_FAILURE(status) || n < 1 || n > 2) {
            return std::nullopt;
        }
        const QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(units), n);
        const std::u32string characters = text.toStdU32String();
        return characters.size() == 1 ? std::optional(characters.front()) : std::nullopt;
    }

private:
    struct Close {
        void operator()(UConverter* converter) const { ucnv_close(converter); }
    };
    std::unique_ptr<UConverter, Close> converter_;
};

// Ours: the one character a whole sequence reads as, not a stand-in.
std::optional<char32_t> OurCharacter(MultiBytePage page, const std::string& bytes) {
    MultiBytePageDecoder decoder(page);
    std::string utf8;
    decoder.Append(bytes, utf8);
    decoder.End(utf8);
    const std::u32string characters = QString::fromUtf8(utf8).toStdU32String();
    if (characters.size() != 1 || (characters.front() >= 0xF780 && characters.front() <= 0xF7FF)) {
        return std::nullopt;
    }
    return characters.front();
}

// Every one- and two-byte sequence (and GB18030's four-byte ones of the Basic Multilingual Plane)
// that both ICU and we read as a character is the same character, but where the two references
// knowingly differ: the Private Use Area, where ICU puts Big5's ETEN extensions and from which
// GB18030-2022 (ICU 76) took characters that the 2005 edition (ours, as Windows has it) left there;
// Microsoft's forms of a few EUC-JP symbols; and GB18030's 2005 mapping of A8BC.
TEST(MultiBytePage, ReadsEverySequenceAsIcuDoes) {
    struct Reference {
        int page;
        const char* icu;
        std::set<std::string> differ;
    };
    const Reference references[] = {
        {932, "windows-932", {}},
        {949, "windows-949", {}},
        {950, "windows-950", {}},
        {20932, "euc-jp", {"\xa1\xc1", "\xa1\xc2", "\xa1\xdd", "\xa1\xf1", "\xa1\xf2", "\xa2\xcc"}},
        {54936, "gb18030", {"\xa8\xbc"}},
    };
    for (const Reference& reference : references) {
        const MultiBytePage page = *MultiBytePage::Numbered(reference.page);
        const IcuConverter icu(reference.icu);
        std::vector<std::string> sequences;
        for (int lead = 0x80; lead < 0x100; ++lead) {
            sequences.push_back(std::string(1, static_cast<char>(lead)));
            for (int trail = 0x21; trail < 0x100; ++trail) {
                sequences.push_back({static_cast<char>(lead), static_cast<char>(trail)});
            }
        }
        if (reference.page == 54936) {
            for (int b1 = 0x81; b1 <= 0x84; ++b1) {
                for (int b2 = 0x30; b2 <= 0x39; ++b2) {
                    for (int b3 = 0x81; b3 <= 0xFE; ++b3) {
                        for (int b4 = 0x30; b4 <= 0x39; ++b4) {
                            sequences.push_back({static_cast<char>(b1), static_cast<char>(b2),
                                                 static_cast<char>(b3), static_cast<char>(b4)});
                        }
                    }
                }
            }
        }
        int compared = 0;
        for (const std::string& bytes : sequences) {
            const auto ours = OurCharacter(page, bytes);
            const auto theirs = icu.Character(bytes);
            const auto privateUse = [](std::optional<char32_t> c) {
                return c && *c >= 0xE000 && *c <= 0xF8FF;
            };
            if (!ours || !theirs || privateUse(ours) || privateUse(theirs) ||
                reference.differ.count(bytes) > 0) {
                continue;
            }
            ++compared;
            EXPECT_EQ(*ours, *theirs) << reference.icu << " " << testing::PrintToString(bytes);
        }
        EXPECT_GT(compared, 6000) << reference.icu;
    }
}

} // namespace
