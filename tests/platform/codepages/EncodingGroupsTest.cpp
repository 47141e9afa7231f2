#include "codepages/EncodingGroups.h"

#include "codepages/CodePage.h"
#include "codepages/EncodingNames.h"
#include "codepages/MultiBytePage.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

std::string Described(const FileEncoding& encoding) {
    return EncodingName(encoding).toStdString();
}

// Every encoding a file can be read as is offered once: the Unicode forms first under no name,
// each code page in a named group, none a page that is not there.
TEST(EncodingGroups, OfferEveryEncodingOnceTheUnicodeFormsFirst) {
    const std::vector<EncodingGroup> groups = EncodingGroups();
    ASSERT_FALSE(groups.empty());
    EXPECT_TRUE(groups.front().name.isEmpty());
    std::map<std::string, int> offered;
    for (const EncodingGroup& group : groups) {
        EXPECT_FALSE(group.encodings.empty()) << group.name.toStdString();
        for (const FileEncoding& encoding : group.encodings) {
            const bool codePage = encoding.form == FileEncoding::Form::CodePage;
            const bool multiByte = IsMultiByteCodePage(encoding);
            EXPECT_EQ(codePage || multiByte, !group.name.isEmpty()) << Described(encoding);
            if (codePage) {
                EXPECT_TRUE(CodePage::Numbered(encoding.codePage)) << encoding.codePage;
            }
            if (multiByte) {
                EXPECT_TRUE(MultiBytePage::Numbered(encoding.codePage)) << encoding.codePage;
            }
            ++offered[Described(encoding)];
        }
    }
    std::map<std::string, int> all;
    for (const FileEncoding& encoding : EncodingsToReadAs()) {
        ++all[Described(encoding)];
    }
    EXPECT_EQ(offered, all);
}

} // namespace
