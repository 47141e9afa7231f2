#include "controls/FileDialogs.h"

#include <gtest/gtest.h>

namespace {

// Qt finds the patterns in the parentheses at the end, whatever the description says.
TEST(FileDialogFilter, PatternsFollowEachDescriptionInQtsForm) {
    struct Case {
        const char* filter;
        QStringList nameFilters;
    };
    const Case cases[] = {
        {"Text Files(*.txt)|*.txt", {"Text Files(*.txt) (*.txt)"}},
        {"Text Files(*.txt) |*.txt", {"Text Files(*.txt)  (*.txt)"}},
        {"Text files|*.txt", {"Text files (*.txt)"}},
        {"All files (*.*)|*.*", {"All files (*.*) (*)"}}, // Qt's *.* wants a dot
        {"All files|*.*", {"All files (*)"}},
        {"Texts|*.txt;*.text|Any|*.*", {"Texts (*.txt *.text)", "Any (*)"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameFiltersFromFilter(c.filter), c.nameFilters) << c.filter;
    }
    EXPECT_EQ(NameFiltersFromFilter("Text Files|*.txt|Other"), std::nullopt);
}

} // namespace
