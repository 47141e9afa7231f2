#pragma once

#include "CodePage.h"
#include "encodings/FileEncoding.h"

#include <QLocale>
#include <optional>
#include <vector>

// The code pages a one-byte text is likely in where nothing else tells, the usual one first:
// Windows' own ANSI code page, or elsewhere the Windows code page of the user's language (1252
// when the language says nothing). A Cyrillic language has three in common use. None where that
// code page is a multi-byte one (Chinese, Japanese, Korean) or UTF-8: such a text stays its bytes.
std::vector<CodePage> SystemCodePages();
// Those of a language, as on a system that has no code page of its own.
std::vector<CodePage> CodePagesOfLanguage(const QLocale& locale);
// Where the system's code page is an East Asian one (Chinese, Japanese, Korean), that one:
// Windows' own ANSI code page, or elsewhere the one of the user's language.
std::optional<FileEncoding> SystemMultiByteCodePage();
std::optional<FileEncoding> MultiByteCodePageOfLanguage(const QLocale& locale);
