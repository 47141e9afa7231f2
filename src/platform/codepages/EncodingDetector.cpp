/*
 * Guesses a text's encoding in two steps: uchardet names a character set from the bytes, and that
 * name is looked up in fixed tables of code page numbers. A number counts only when CodePage or
 * MultiBytePage has a page for it. ASCII and UTF-8 need no table, and a name that matches nothing
 * gives no encoding, which leaves the choice to the caller.
 */
#include "EncodingDetector.h"

#include "CodePage.h"
#include "MultiBytePage.h"

#include <QByteArray>
#include <memory>
#include <type_traits>
#include <uchardet/uchardet.h>
#include <utility>

std::optional<FileEncoding> EncodingOfCharsetName(std::string_view name) {
    // Where a Windows code page is the other's superset, the text reads the same in it, and
    // characters typed later are more likely to fit.
    static const std::pair<const char*, int> kCodePages[] = {
        {"ISO-8859-1", 1252},    {"ISO-8859-2", 28592},  {"ISO-8859-3", 28593},
        {"ISO-8859-4", 28594},   {"ISO-8859-5", 28595},  {"ISO-8859-6", 28596},
        {"ISO-8859-7", 28597},   {"ISO-8859-8", 28598},  {"ISO-8859-9", 1254},
        {"ISO-8859-10", 28600},  {"ISO-8859-11", 874},   {"ISO-8859-13", 28603},
        {"ISO-8859-14", 28604},  {"ISO-8859-15", 28605}, {"ISO-8859-16", 28606},
        {"TIS-620", 874},        {"WINDOWS-874", 874},   {"WINDOWS-1250", 1250},
        {"WINDOWS-1251", 1251},  {"WINDOWS-1252", 1252}, {"WINDOWS-1253", 1253},
        {"WINDOWS-1254", 1254},  {"WINDOWS-1255", 1255}, {"WINDOWS-1256", 1256},
        {"WINDOWS-1257", 1257},  {"WINDOWS-1258", 1258}, {"IBM852", 852},
        {"IBM855", 855},         {"IBM866", 866},        {"CP866", 866},
        {"KOI8-R", 20866},       {"KOI8-U", 21866},      {"MAC-CENTRALEUROPE", 10029},
        {"MAC-CYRILLIC", 10007}, {"MACINTOSH", 10000},
    };
    // Each the Windows superset of the standard named: Shift_JIS is read as CP932, GB2312 and
    // GBK as GB18030, EUC-KR as CP949 (UHC).
    static const std::pair<const char*, int> kMultiBytePages[] = {
        {"SHIFT_JIS", 932}, {"EUC-JP", 20932},      {"GB18030", 54936},     {"GB2312", 54936},
        {"GBK", 54936},     {"BIG5", 950},          {"EUC-KR", 949},        {"UHC", 949},
        {"JOHAB", 1361},    {"ISO-2022-JP", 50220}, {"ISO-2022-KR", 50225},
    };
    // The names in both tables are in capitals, so this makes the match blind to case: "Shift_JIS"
    // finds SHIFT_JIS.
    const QByteArray upper = QByteArray(name.data(), static_cast<qsizetype>(name.size())).toUpper();
    if (upper == "ASCII" || upper == "UTF-8") {
        return FileEncoding::Utf8;
    }
    // The table that holds the name decides the form of the encoding: "EUC-KR" gives the
    // multi-byte page 949, "KOI8-U" the one-byte page 21866.
    for (const auto& [charset, number] : kMultiBytePages) {
        if (upper == charset && MultiBytePage::Numbered(number)) {
            return FileEncoding::InMultiByteCodePage(number);
        }
    }
    for (const auto& [charset, number] : kCodePages) {
        if (upper == charset && CodePage::Numbered(number)) {
            return FileEncoding::InCodePage(number);
        }
    }
    return std::nullopt;
}

std::optional<FileEncoding> DetectedEncoding(std::string_view sample) {
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, decltype(&uchardet_delete)> detector(
        uchardet_new(), &uchardet_delete);
    // A result other than 0 means uchardet failed on the data, so no name is asked for.
    if (!detector || uchardet_handle_data(detector.get(), sample.data(), sample.size()) != 0) {
        return std::nullopt;
    }
    // The detector settles its answer when told the data has ended, so this comes before the name
    // is read.
    uchardet_data_end(detector.get());
    // The name's characters belong to the detector, so they are looked up while it is still alive.
    return EncodingOfCharsetName(uchardet_get_charset(detector.get()));
}
