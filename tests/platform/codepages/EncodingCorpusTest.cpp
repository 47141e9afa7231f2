/*
 * Runs the whole choice of encoding over a folder tree of sample files and compares texts, not
 * encoding names. CorpusFilesRead takes the true encoding from each file's name and the language
 * from its folder; Chosen picks an encoding as for a user of a given locale; ShownAsMeant decodes
 * the bytes both ways and compares the characters. Two encodings that agree on a file's bytes
 * therefore both pass.
 */
#include "codepages/CodePage.h"
#include "codepages/EncodingChoice.h"
#include "codepages/EncodingDetector.h"
#include "codepages/MultiBytePage.h"
#include "codepages/SystemCodePages.h"
#include "encodings/ByteCounts.h"
#include "encodings/Utf8.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// The public corpus of texts in many languages and encodings, each file named by its encoding.
struct CorpusFile {
    std::string path;
    // The name of the folder that directly holds the file, used as a locale name.
    std::string language;
    std::string bytes;
    FileEncoding written;
};

// A file that cannot be opened fails the test but does not stop it; its bytes are then empty.
std::string Bytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll().toStdString();
}

// Those written in an encoding this program reads; UTF-16 and UTF-32 are told by their zero bytes
// before any detector is asked.
std::vector<CorpusFile> CorpusFilesRead() {
    std::vector<CorpusFile> files;
    QDirIterator it(QStringLiteral(QUIRLPAD_ENCODING_CORPUS), QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const std::string name = info.completeBaseName().toStdString();
        const auto written = EncodingOfCharsetName(name);
        // Skips notes and files whose name is no encoding known here, so the tests say nothing
        // about them.
        if (info.suffix() == QLatin1String("md") || !written) {
            continue;
        }
        files.push_back({info.filePath().toStdString(), info.dir().dirName().toStdString(),
                         Bytes(info.filePath()), *written});
    }
    return files;
}

// Gives the text only where the bytes can be read in the encoding without loss, else nothing. A
// form not handled here, such as plain bytes, also gives nothing.
std::optional<std::u32string> ReadIn(FileEncoding encoding, const std::string& bytes) {
    if (encoding.form == FileEncoding::Form::Utf8) {
        const QString text = QString::fromUtf8(bytes);
        // Qt puts U+FFFD in place of malformed bytes, so writing the text back shows the damage: a
        // lone 0xE9 would return as the three bytes EF BF BD.
        return text.toUtf8().toStdString() == bytes ? std::optional(text.toStdU32String())
                                                    : std::nullopt;
    }
    if (IsMultiByteCodePage(encoding)) {
        MultiBytePageDecoder decoder(*MultiBytePage::Numbered(encoding.codePage));
        std::string utf8;
        decoder.Append(bytes, utf8);
        // End may still add to the text, so it comes before Exact is asked and the text is
        // converted.
        decoder.End(utf8);
        return decoder.Exact() ? std::optional(QString::fromUtf8(utf8).toStdU32String())
                               : std::nullopt;
    }
    if (encoding.form != FileEncoding::Form::CodePage) {
        return std::nullopt;
    }
    std::string utf8;
    CodePageDecoder(*CodePage::Numbered(encoding.codePage)).Append(bytes, utf8);
    return QString::fromUtf8(utf8).toStdU32String();
}

// The census and the counts cover the whole file, while the detector gets at most its first 65536
// bytes; substr cuts that to the size of a shorter file.
FileEncoding Chosen(const CorpusFile& file, const QLocale& locale) {
    Utf8Census census;
    census.Feed(file.bytes);
    census.End();
    ByteCounts counts;
    counts.Feed(file.bytes);
    return ChooseEncoding(census, counts, CodePagesOfLanguage(locale),
                          DetectedEncoding(std::string_view(file.bytes).substr(0, 1 << 16)));
}

// Shown as meant: every character as the writer's encoding gives it, whatever the encoding's
// name.
bool ShownAsMeant(const CorpusFile& file, FileEncoding encoding) {
    const auto shown = ReadIn(encoding, file.bytes);
    // The check on shown is needed because two empty optionals compare equal: a file unreadable
    // both ways would otherwise pass.
    return shown && shown == ReadIn(file.written, file.bytes);
}

// Guards against the choice making things worse: where the detector's answer alone shows a file
// rightly, weighing it against the code pages of the file's language, or of American English, must
// not spoil it. Files the detector misses are passed over here.
TEST(EncodingCorpus, EveryFileIsShownAsMeantWhereverTheDetectorAloneWouldShowIt) {
    const std::vector<CorpusFile> files = CorpusFilesRead();
    // Without a lower bound, a missing or empty corpus folder would let the loop pass with nothing
    // checked.
    ASSERT_GE(files.size(), 100u);
    for (const CorpusFile& file : files) {
        const auto detected = DetectedEncoding(std::string_view(file.bytes).substr(0, 1 << 16));
        if (!detected || !ShownAsMeant(file, *detected)) {
            continue;
        }
        for (const QLocale& locale :
             {QLocale(QString::fromStdString(file.language)), QLocale(QStringLiteral("en_US"))}) {
            const FileEncoding chosen = Chosen(file, locale);
            EXPECT_TRUE(ShownAsMeant(file, chosen))
                << file.path << " under " << locale.name().toStdString() << ": read as "
                << chosen.codePage;
        }
    }
}

// Under the language a file is written in, the user's own code pages help where a detector
// misses; the corpus has files it does not name right.
TEST(EncodingCorpus, UnderItsLanguageEveryFileInAWindowsCodePageOfItIsShownAsMeant) {
    for (const CorpusFile& file : CorpusFilesRead()) {
        const QLocale locale(QString::fromStdString(file.language));
        const std::vector<CodePage> own = CodePagesOfLanguage(locale);
        const bool ownPage = file.written.form == FileEncoding::Form::CodePage &&
                             std::any_of(own.begin(), own.end(), [&file](const CodePage& page) {
                                 return page.Number() == file.written.codePage;
                             });
        if (ownPage || file.written.form == FileEncoding::Form::Utf8) {
            EXPECT_TRUE(ShownAsMeant(file, Chosen(file, locale))) << file.path;
        }
    }
}

// Chinese, Japanese and Korean files, ISO-2022 among them, under any language.
TEST(EncodingCorpus, EveryEastAsianFileIsShownAsMeant) {
    int eastAsian = 0;
    for (const CorpusFile& file : CorpusFilesRead()) {
        if (!IsMultiByteCodePage(file.written)) {
            continue;
        }
        ++eastAsian;
        for (const QLocale& locale :
             {QLocale(QString::fromStdString(file.language)), QLocale(QStringLiteral("en_US"))}) {
            EXPECT_TRUE(ShownAsMeant(file, Chosen(file, locale)))
                << file.path << " under " << locale.name().toStdString();
        }
    }
    // Pins the number of files checked, so a charset name that is no longer recognised fails here
    // instead of quietly dropping its file from the loop.
    EXPECT_EQ(eastAsian, 7);
}

} // namespace
