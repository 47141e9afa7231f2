/*
 * Checks the text an error box shows for a thrown value: a full stop is added where the message
 * lacks a fitting end, and an abort yields no text at all.
 */
#include "runtime/ErrorBox.h"

#include "errors/Exceptions.h"

#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace {

// Being a template, this stores the error under its own type, so even a plain int can be passed.
template <typename Error> std::optional<QString> TextOf(const Error& error) {
    return ErrorBoxText(std::make_exception_ptr(error));
}

TEST(ErrorBox, AFullStopEndsEveryMessageThatNeedsOne) {
    const std::pair<const char*, const char*> cases[] = {
        {"Cannot open file /a/b.txt", "Cannot open file /a/b.txt."},
        {"Already ends.", "Already ends."},
        {"Ends in a space ", "Ends in a space "},
        {"Ends in a comma,", "Ends in a comma,"},
        {"Ends in a slash/", "Ends in a slash/."},
        {"\u65E0\u6CD5\u6253\u5F00\u3002", "\u65E0\u6CD5\u6253\u5F00\u3002"},
        {"\u65E0\u6CD5\u6253\u5F00\uFF01", "\u65E0\u6CD5\u6253\u5F00\uFF01"},
        {"", ""},
    };
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(TextOf(Exception(message)), QString(shown)) << message;
    }
}

TEST(ErrorBox, AbortIsSilentAndForeignErrorsGetOurWords) {
    EXPECT_FALSE(TextOf(EAbort()).has_value());
    EXPECT_EQ(TextOf(std::bad_alloc()), QString("Out of memory."));
    EXPECT_EQ(TextOf(std::runtime_error("disk on fire")),
              QString("Unexpected error: disk on fire."));
    // An int has no what() to quote, so the sentence ends without a reason.
    EXPECT_EQ(TextOf(42), QString("Unexpected error."));
}

} // namespace
