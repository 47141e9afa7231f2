#include "JournalWindowFixture.h"
#include "WindowFit.h"
#include "WindowWords.h"
#include "codepages/EncodingNames.h"
#include "forms/QtTranslations.h"
#include "runtime/Guarded.h"
#include "runtime/LongWork.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A letter as written, which the pseudo-language's accented letters never are. The names of
// encodings ("UTF-8", "KOI8-R") are names in every language, and are left out.
bool HasPlainLetter(QString text) {
    // `text` is taken by value, so cutting the names out leaves the caller's word whole for the
    // failure message.
    for (const FileEncoding& encoding : EncodingsToReadAs()) {
        text.remove(EncodingName(encoding));
    }
    // The ranges are spelled out because QChar::isLetter() would also accept accented letters: "é"
    // passes as translated, while "én" is caught by its "n".
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    });
}

// The date and time as the locale writes them (month names, AM and PM) are the locale's words,
// not ours.
QString WithoutLocaleTimeWords(QString text) {
    const QLocale locale;
    for (int month = 1; month <= 12; ++month) {
        for (const auto format : {QLocale::LongFormat, QLocale::ShortFormat}) {
            text.remove(locale.monthName(month, format));
            text.remove(locale.standaloneMonthName(month, format));
        }
    }
    return text.remove(locale.amText()).remove(locale.pmText());
}

// The pseudo-language, made at build time from every word of translations/, installed before the
// windows are made: they take their words as they are built.
class PseudoLanguage {
protected:
    PseudoLanguage() {
        // Nothing is installed if the file fails to load. The result is kept for SetUp to check,
        // as a fatal gtest assertion cannot be used in a constructor.
        installed_ = translator_.load(QStringLiteral(":/pseudo/quirlpad_pseudo.qm")) &&
                     QCoreApplication::installTranslator(&translator_);
    }

    bool installed_ = false;

private:
    QTranslator translator_; // removes itself when gone
};

// The order of the bases matters: PseudoLanguage is constructed before JournalWindow and destroyed
// after it, so the translator is there for the whole life of the fixture's windows.
class PseudoTranslatedWindow : public PseudoLanguage, public JournalWindow {
protected:
    void SetUp() override {
        ASSERT_TRUE(installed_);
        JournalWindow::SetUp();
    }

    static void ExpectNoPlainWords(const std::vector<Word>& words) {
        // With no words the loop would pass without having checked anything.
        ASSERT_FALSE(words.empty());
        for (const Word& word : words) {
            EXPECT_FALSE(HasPlainLetter(word.text))
                << "not translated: " << word.where.toStdString() << ": "
                << word.text.toStdString();
        }
    }

    QStatusBar& StatusBar() { return *Main().Window().findChild<QStatusBar*>(); }
};

TEST_F(PseudoTranslatedWindow, EveryWordOfTheWindowsPassesThroughTranslation) {
    ExpectNoPlainWords(WordsOf(Main().Window()));
    MenuItem("About1").trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&About().Window()));
    ExpectNoPlainWords(WordsOf(About().Window()));
}

TEST_F(PseudoTranslatedWindow, MessagesTheStatusBarAndMessageBoxesShowAreTranslated) {
    // A command cancelled says so in the status bar.
    Guarded([] {
        LongWork::Run(QStringLiteral("[]"), [](WorkProgress& progress) {
            progress.Cancel();
            progress.ThrowIfCancelled();
        });
    });
    ExpectNoPlainWords({{"status bar message", StatusBar().currentMessage()}});

    // An error box, whose file name is the test's own.
    ASSERT_TRUE(QDir(QString::fromStdString(Folder())).mkdir("folder"));
    const std::string folder = PathOf("folder");
    QString error;
    AnswerNextModal<QMessageBox>([&error](QMessageBox& box) {
        error = box.text();
        box.accept();
    });
    Guarded([&] { Main().RichEdit1->Lines->LoadFromFile(folder); });
    ASSERT_TRUE(error.contains(QString::fromStdString(folder))) << error.toStdString();
    ExpectNoPlainWords({{"error box", error.remove(QString::fromStdString(folder))}});

    // The question after a crash, whose count is a plural.
    Type(QStringLiteral("typed"));
    Crash();
    StartAgain(QMessageBox::No);
    ExpectNoPlainWords({{"restore question", WithoutLocaleTimeWords(question_)}});
}

// Longer words, as most languages have, still fit: the menu bar of a window 1024 pixels wide, and
// every text of the About window, whose size is fixed.
TEST_F(PseudoTranslatedWindow, LongerWordsStillFit) {
#if defined(_WIN32)
    GTEST_SKIP() << "Qt's offscreen platform for Windows finds no fonts, so text has no true width "
                    "there; the real window's fit is measured on Linux";
#endif
    Main().Window().resize(1024, 768);
    const QMenuBar& menuBar = *Main().Window().menuBar();
    for (QAction* menu : menuBar.actions()) {
        EXPECT_LE(menuBar.actionGeometry(menu).right(), 1024) << menu->text().toStdString();
    }
    MenuItem("About1").trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&About().Window()));
    ExpectEveryTextFits(About().Window());
}

// The languages the program speaks, each with the words the desktop uses, where Qt's own
// translations have them.
struct LanguageCase {
    QLocale::Language language;
    // The title of the File menu, not a path; it also names the language when its translation
    // cannot be installed.
    const char* file;
    // Written with its "&", as the menu has it; the tool button's accessible name is compared
    // without it, "&Öffnen" becoming "Öffnen".
    const char* open;
    const char* copy;
    const char* about;
    const char* close;
};

// SetUp and TearDown are empty so that one test can go through several languages, calling Open and
// Close in pairs. The inherited SetUp would build the window before a language is chosen.
class TranslatedWindow : public MainWindowFixture {
protected:
    void SetUp() override {}
    void Open(const LanguageCase& c) {
        own_ = InstallOwnTranslations(QLocale(c.language));
        qt_ = InstallQtTranslations(QLocale(c.language));
        // Only the program's own translation is required; Qt's may be missing at this point
        // without failing the test.
        ASSERT_NE(own_, nullptr) << c.file;
        MainWindowFixture::SetUp();
    }
    void Close() {
        // The window goes first, while its translators still exist. Deleting a QTranslator removes
        // it from the application, so nothing of this language is left for the next Open.
        MainWindowFixture::TearDown();
        own_.reset();
        qt_.reset();
    }
    void TearDown() override {}

    std::unique_ptr<QTranslator> own_;
    std::unique_ptr<QTranslator> qt_;
};

TEST_F(TranslatedWindow, SpeaksGermanFrenchAndSpanish) {
    const LanguageCase cases[] = {
        {QLocale::German, "&Datei", "&Öffnen", "Kopieren", "Über Quirlpad v.2", "Schl&ießen"},
        {QLocale::French, "&Fichier", "&Ouvrir", "Copier", "À propos de Quirlpad v.2", "&Fermer"},
        {QLocale::Spanish, "&Archivo", "&Abrir", "Copiar", "Acerca de Quirlpad v.2", "&Cerrar"},
    };
    for (const LanguageCase& c : cases) {
        Open(c);
        EXPECT_EQ(MenuItem("File1").text(), c.file);
        EXPECT_EQ(MenuItem("ActionOpen1").text(), c.open);
        EXPECT_EQ(ToolButton("ToolButton_Copy").Button()->toolTip(), c.copy);
        EXPECT_EQ(ToolButton("ToolButton_Open").Button()->accessibleName(),
                  QString(c.open).remove('&'))
            << "what a screen reader says";
        EXPECT_EQ(About().Window().windowTitle(), c.about);
        EXPECT_EQ(About().FindComponent<TButton>("Button1").Button().text(), c.close);
        // The notice is only required to differ from the untranslated constant; its wording is not
        // fixed here.
        EXPECT_NE(About().Label2->Caption(), AboutNotice);
        // A message box.
        QString error;
        AnswerNextModal<QMessageBox>([&error](QMessageBox& box) {
            error = box.text();
            box.accept();
        });
        Guarded([] { throw EFOpenError("/a", "b"); });
        EXPECT_FALSE(error.startsWith("Cannot open file")) << error.toStdString();
        // The path must survive translation. This also fails if no box came, when `error` is empty
        // and the check above would pass.
        EXPECT_TRUE(error.contains("/a")) << error.toStdString();
        Close();
    }
}

// A language without a translation reads the words as written, in English's plural forms, which
// the words as written cannot give.
TEST_F(TranslatedWindow, LanguagesWithoutATranslationKeepTheWordsAsWrittenWithEnglishPlurals) {
    const char* const count = "%1 bytes of this file are not UTF-8; they are kept as they are.";
    for (const auto language : {QLocale::English, QLocale::Swedish, QLocale::C}) {
        const std::unique_ptr<QTranslator> own = InstallOwnTranslations(QLocale(language));
        ASSERT_NE(own, nullptr) << language;
        EXPECT_EQ(own->translate("TForm1", "Open"), QString()) << language;
        EXPECT_EQ(own->translate("EncodingField", count, nullptr, 1),
                  "%1 byte of this file is not UTF-8; it is kept as it is.")
            << language;
        EXPECT_EQ(own->translate("EncodingField", count, nullptr, 2), count) << language;
    }
}

} // namespace
