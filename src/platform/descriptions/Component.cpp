/*
 * Supplies the defaults of TComponent and the typed readers that property setters use. The
 * defaults refuse: a component takes children or properties only where a subclass overrides these
 * methods. The readers check a value's kind, and some its content too, and every refusal is thrown
 * as a DescriptionError with the line at fault.
 */
#include "Component.h"

#include <QString>
#include <limits>

void TComponent::InsertChild(TComponent& child) {
    throw DescriptionError(child.line_, child.Name() + " cannot be placed in " + Name());
}

// The end of the chain: a name that no table on the way up accepted is reported here.
void TComponent::SetProperty(const DescriptionProperty& property, DescriptionContext&) {
    UnknownProperty(property);
}

void TComponent::UnknownProperty(const DescriptionProperty& property) const {
    throw DescriptionError(property.line, "unknown property " + property.name + " of " + Name());
}

void BadValue(const DescriptionProperty& property) {
    throw DescriptionError(property.line, "invalid value of property " + property.name);
}

namespace {
const DescriptionValue& ValueOf(const DescriptionProperty& property, DescriptionValue::Kind kind) {
    // Without this check a value of the wrong kind would pass silently as the field's default,
    // such as 0 or an empty text.
    if (property.value.kind != kind) {
        BadValue(property);
    }
    return property.value;
}
} // namespace

long long IntegerValue(const DescriptionProperty& property) {
    return ValueOf(property, DescriptionValue::Kind::Integer).integer;
}

int IntValue(const DescriptionProperty& property) {
    const long long value = IntegerValue(property);
    // The parser reads long long, so 2147483648 gets this far and must be refused, not narrowed.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        BadValue(property);
    }
    return static_cast<int>(value);
}

bool BooleanValue(const DescriptionProperty& property) {
    const std::string& word = IdentifierValue(property);
    // The match is exact: true in lower case is an error.
    if (word != "True" && word != "False") {
        BadValue(property);
    }
    return word == "True";
}

// The reference points into the property, so it must not outlive it.
const std::string& StringValue(const DescriptionProperty& property) {
    return ValueOf(property, DescriptionValue::Kind::String).text;
}

const std::string& IdentifierValue(const DescriptionProperty& property) {
    return ValueOf(property, DescriptionValue::Kind::Identifier).text;
}

const std::vector<std::string>& SetValue(const DescriptionProperty& property) {
    return ValueOf(property, DescriptionValue::Kind::Set).items;
}

QString TextValue(const DescriptionProperty& property, DescriptionContext& context) {
    return context.Translate(StringValue(property));
}

const std::vector<std::string>& ListValue(const DescriptionProperty& property) {
    return ValueOf(property, DescriptionValue::Kind::List).items;
}

void RequireIdentifier(const DescriptionProperty& property, std::string_view only) {
    if (IdentifierValue(property) != only) {
        BadValue(property);
    }
}
