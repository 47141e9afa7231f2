#include "JournalWindowFixture.h"
#include "codepages/EncodingNames.h"
#include "forms/QtTranslations.h"
#include "runtime/Guarded.h"
#include "runtime/LongWork.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolBar>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A word shown or spoken, with where it was found.
struct Word {
    QString where;
    QString text;
};

void AddWord(std::vector<Word>& words, const QString& where, const QString& text) {
    if (!text.isEmpty()) {
        words.push_back({where, text});
    }
}

void AddMenuWords(std::vector<Word>& words, const QString& where, const QList<QAction*>& actions) {
    for (const QAction* action : actions) {
        const QString name = where + " > " + action->text();
        AddWord(words, name + " (text)", action->text());
        AddWord(words, name + " (hint)", action->toolTip());
        AddWord(words, name + " (status tip)", action->statusTip());
        if (action->menu() != nullptr) {
            AddMenuWords(words, name, action->menu()->actions());
        }
    }
}

// Every word a window shows or speaks: its title; each widget's text, hint and accessible name
// and description (what a screen reader says); each menu item's, down the submenus.
std::vector<Word> WordsOf(QWidget& window) {
    std::vector<Word> words;
    AddWord(words, "window title", window.windowTitle());
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (const QWidget* widget : widgets) {
        const QString where =
            QString::fromLatin1(widget->metaObject()->className()) + " " + widget->objectName();
        AddWord(words, where + " (hint)", widget->toolTip());
        AddWord(words, where + " (accessible name)", widget->accessibleName());
        AddWord(words, where + " (accessible description)", widget->accessibleDescription());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            AddWord(words, where + " (text)", button->text());
        }
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            AddWord(words, where + " (text)", label->text());
        }
        if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            AddMenuWords(words, where, bar->actions());
        }
    }
    return words;
}

// A letter as written, which the pseudo-language's accented letters never are. The names of
// encodings ("UTF-8", "KOI8-R") are names in every language, and are left out.
bool HasPlainLetter(QString text) {
    for (const FileEncoding& encoding : EncodingsToReadAs()) {
        text.remove(EncodingName(encoding));
    }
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
        installed_ = translator_.load(QStringLiteral(":/pseudo/quirlpad_pseudo.qm")) &&
                     QCoreApplication::installTranslator(&translator_);
    }

    bool installed_ = false;

private:
    QTranslator translator_; // removes itself when gone
};

class PseudoTranslatedWindow : public PseudoLanguage, public JournalWindow {
protected:
    void SetUp() override {
        ASSERT_TRUE(installed_);
        JournalWindow::SetUp();
    }

    static void ExpectNoPlainWords(const std::vector<Word>& words) {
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
    for (const QLabel* label : About().Window().findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue; // the picture
        }
        const int needed =
            label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        EXPECT_LE(needed, label->height()) << label->text().toStdString();
        if (!label->wordWrap()) {
            EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
        }
        EXPECT_TRUE(About().Window().rect().contains(label->geometry()))
            << label->text().toStdString();
    }
    for (const QPushButton* button : About().Window().findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect inside =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')),
                  inside.width())
            << button->text().toStdString();
    }
}

// The languages the program speaks, each with the words the desktop uses, where Qt's own
// translations have them.
struct LanguageCase {
    QLocale::Language language;
    const char* file;
    const char* open;
    const char* copy;
    const char* about;
    const char* close;
};

class TranslatedWindow : public MainWindowFixture {
protected:
    void SetUp() override {}
    void Open(const LanguageCase& c) {
        own_ = InstallOwnTranslations(QLocale(c.language));
        qt_ = InstallQtTranslations(QLocale(c.language));
        ASSERT_NE(own_, nullptr) << c.file;
        MainWindowFixture::SetUp();
    }
    void Close() {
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
        EXPECT_NE(About().Label2->Caption(), AboutNotice);
        // A message box.
        QString error;
        AnswerNextModal<QMessageBox>([&error](QMessageBox& box) {
            error = box.text();
            box.accept();
        });
        Guarded([] { throw EFOpenError("/a", "b"); });
        EXPECT_FALSE(error.startsWith("Cannot open file")) << error.toStdString();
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
