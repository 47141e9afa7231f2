/*
 * Builds the groups of encodings offered for reading a file. A fixed table puts code page numbers
 * under script names; each call translates the names and sorts the groups by the result, so they
 * follow the language in use. The Unicode group is filtered from EncodingsToReadAs and put in
 * front. A new code page shows up in a group only once its number is in the table here.
 */
#include "EncodingGroups.h"

#include "CodePage.h"
#include "EncodingNames.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace {

// A code page goes where its users look for it, under the languages it was made for, Windows' own
// first, the one most files are in. ISO-8859-16 is for the languages of Windows-1250.
const std::vector<std::pair<const char*, std::vector<int>>>& CodePagesByScript() {
    // The macro only marks a name for the translation tools and leaves it in English. The table is
    // built once, so names translated here would stay in the language of the first call.
    static const std::vector<std::pair<const char*, std::vector<int>>> groups = {
        {QT_TRANSLATE_NOOP("EncodingGroups", "Arabic"), {1256, 28596}},
        {QT_TRANSLATE_NOOP("EncodingGroups", "Baltic"), {1257, 28594, 28603}},
        {QT_TRANSLATE_NOOP("EncodingGroups", "Celtic"), {28604}},
        {QT_TRANSLATE_NOOP("EncodingGroups", "Central European"), {1250, 28592, 28606, 852, 10029}},
        {QT_TRANSLATE_NOOP("EncodingGroups", "East Asian"),
         {932, 20932, 50220, 54936, 950, 949, 1361, 50225}},
        {QT_TRANSLATE_NOOP("EncodingGroups", "Cyrillic"),
         {1251, 20866, 21866, 28595, 866, 855, 10007}},
        {QT_TRANSLATE_NOOP("EncodingGroups", "Greek"), {1253, 28597}},
        {QT_TRANSLATE_NOOP("EncodingGroups", "Hebrew"), {1255, 28598}},
        {QT_TRANSLATE_NOOP("EncodingGroups", "Nordic"), {28600}},
        {QT_TRANSLATE_NOOP("EncodingGroups", "Southern European"), {28593}},
        {QT_TRANSLATE_NOOP("EncodingGroups", "Thai"), {874, 28601}},
        {QT_TRANSLATE_NOOP("EncodingGroups", "Turkish"), {1254, 28599}},
        {QT_TRANSLATE_NOOP("EncodingGroups", "Vietnamese"), {1258}},
        {QT_TRANSLATE_NOOP("EncodingGroups", "Western European"),
         {1252, 28591, 28605, 437, 850, 10000}},
    };
    return groups;
}

// The one-byte and the East Asian code pages have numbers of their own.
FileEncoding InCodePageNumbered(int number) {
    // Whatever is no one-byte page is taken as multi-byte without a further check, so each number
    // in the table must belong to one of the two kinds: 1251 is found here, 932 is not.
    return CodePage::Numbered(number) ? FileEncoding::InCodePage(number)
                                      : FileEncoding::InMultiByteCodePage(number);
}

} // namespace

std::vector<EncodingGroup> EncodingGroups() {
    EncodingGroup unicode;
    for (const FileEncoding& encoding : EncodingsToReadAs()) {
        if (encoding.form != FileEncoding::Form::CodePage && !IsMultiByteCodePage(encoding)) {
            unicode.encodings.push_back(encoding);
        }
    }
    std::vector<EncodingGroup> byScript;
    for (const auto& [name, numbers] : CodePagesByScript()) {
        // The context must be the one the names were marked with, or their translations are not
        // found.
        EncodingGroup group{QCoreApplication::translate("EncodingGroups", name), {}};
        for (const int number : numbers) {
            group.encodings.push_back(InCodePageNumbered(number));
        }
        byScript.push_back(std::move(group));
    }
    std::sort(byScript.begin(), byScript.end(), [](const EncodingGroup& a, const EncodingGroup& b) {
        return QString::localeAwareCompare(a.name, b.name) < 0;
    });
    // Put in after the sort, so that its empty name has no say in where it lands.
    byScript.insert(byScript.begin(), std::move(unicode));
    return byScript;
}
