#pragma once

#include "errors/Exceptions.h"

#include <memory>
#include <string>
#include <vector>

// A window description in the nested "object Name: TClass ... end" text form.

struct DescriptionValue {
    enum class Kind { Integer, String, Identifier, Set, List };
    Kind kind = Kind::Integer;
    long long integer = 0;
    std::string text;               // String, Identifier
    std::vector<std::string> items; // Set members, List strings
};

struct DescriptionProperty {
    std::string name; // may be dotted: Font.Height, Lines.Strings
    DescriptionValue value;
    int line = 0;
};

struct DescriptionObject {
    int line = 0;
    std::string name;
    std::string className;
    std::vector<DescriptionProperty> properties;
    std::vector<DescriptionObject> children;
};

// An error in a description, naming its line; every fault of a description is one.
class DescriptionError : public Exception {
public:
    DescriptionError(int line, const std::string& what);
};

// Raises DescriptionError for the first thing it cannot read.
DescriptionObject ParseDescription(const std::string& text);
