#include "controls/FileDialogs.h"

#include <gtest/gtest.h>

namespace {

// Each name shows its patterns once; Qt finds them in the parentheses at the end.
TEST(FileDialogFilter, EachPatternIsShownOnce) {
    struct Case {
        const char* filter;
        QStringList nameFilters;
    };
    const Case cases[] = {
        {"Text Files(*.txt)|*.txt", {"Text Files(*.txt)"}},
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
