/*
 * Names encodings for display and lists those a file can be read as. A code page's name comes from
 * the page itself, while the UTF names are fixed and only wording that varies by language is
 * translated. The list takes its code pages from the two All() functions, so a page added there
 * appears without a change here.
 */
#include "EncodingNames.h"

#include "CodePage.h"
#include "MultiBytePage.h"

#include <QCoreApplication>

QString EncodingName(FileEncoding encoding) {
    switch (encoding.form) {
    case FileEncoding::Form::Bytes:
        return QCoreApplication::translate("Encodings", "Bytes as Latin-1");
    case FileEncoding::Form::Utf8:
        return encoding.marked ? QCoreApplication::translate("Encodings", "UTF-8 with BOM")
                               : QStringLiteral("UTF-8");
    case FileEncoding::Form::Utf16LittleEndian:
        return QStringLiteral("UTF-16 LE");
    case FileEncoding::Form::Utf16BigEndian:
        return QStringLiteral("UTF-16 BE");
    case FileEncoding::Form::Utf32LittleEndian:
        return QStringLiteral("UTF-32 LE");
    case FileEncoding::Form::Utf32BigEndian:
        return QStringLiteral("UTF-32 BE");
    case FileEncoding::Form::MultiByteCodePage:
        if (const auto page = MultiBytePage::Numbered(encoding.codePage)) {
            return page->Name();
        }
        break;
    case FileEncoding::Form::CodePage:
        if (const auto page = CodePage::Numbered(encoding.codePage)) {
            return page->Name();
        }
        break;
    }
    // Reached when the encoding's kind of page has no such number: an unknown 12345 reads "Code
    // page 12345" in English, so there is still something to show.
    return QCoreApplication::translate("Encodings", "Code page %1").arg(encoding.codePage);
}

std::vector<FileEncoding> EncodingsToReadAs() {
    std::vector<FileEncoding> encodings{
        FileEncoding::Utf8, FileEncoding::Utf16LittleEndian, FileEncoding::Utf16BigEndian,
        FileEncoding::Utf32LittleEndian, FileEncoding::Utf32BigEndian};
    for (const CodePage& page : CodePage::All()) {
        encodings.push_back(FileEncoding::InCodePage(page.Number()));
    }
    for (const MultiBytePage& page : MultiBytePage::All()) {
        encodings.push_back(FileEncoding::InMultiByteCodePage(page.Number()));
    }
    return encodings;
}
