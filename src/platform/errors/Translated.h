#pragma once

#include <QString>
#include <initializer_list>
#include <string>
#include <string_view>

// Our own words in the user's language, as UTF-8; as written where there is no translation.
// scripts/update-translations.sh collects every call by this name, so the context and the text
// are literals.
std::string Translated(const char* context, const char* text);

// A name or a character in the quotation marks of the user's language.
QString Quoted(const QString& text);

// The pattern with %1 to %9 replaced by the arguments, in one pass, byte for byte: file names and
// the system's words are bytes, which no round trip through characters may change.
std::string FilledIn(std::string_view pattern, std::initializer_list<std::string_view> arguments);
