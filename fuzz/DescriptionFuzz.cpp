// A window description read, or refused with a fault naming a line of the text; every line
// the reader gives its objects and properties is in the text and follows reading order.
// Input: the description's text.

#include "Fuzzing.h"
#include "descriptions/Description.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

void CheckLines(const DescriptionObject& object, int lastLine) {
    Require(object.line >= 1 && object.line <= lastLine, "an object's line");
    int line = object.line;
    for (const DescriptionProperty& property : object.properties) {
        Require(property.line >= line && property.line <= lastLine, "a property's line");
        line = property.line;
    }
    line = object.line;
    for (const DescriptionObject& child : object.children) {
        Require(child.line >= line, "a child's line");
        CheckLines(child, lastLine);
        line = child.line;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const int lastLine = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    try {
        CheckLines(ParseDescription(text), lastLine);
    } catch (const DescriptionError& error) {
        int line = 0;
        Require(std::sscanf(error.what(), "Window description, line %d:", &line) == 1 &&
                    line >= 1 && line <= lastLine,
                "the line a fault names");
    }
    return 0;
}
