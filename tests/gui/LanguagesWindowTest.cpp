#include "JournalWindowFixture.h"
#include "TranslationFiles.h"
#include "WindowFit.h"
#include "WindowWords.h"
#include "codepages/EncodingNames.h"
#include "errors/Exceptions.h"
#include "forms/QtTranslations.h"
#include "runtime/Guarded.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <memory>
#include <set>
#include <vector>

namespace {

// The program's words in one language of translations/, Qt's own with them, installed before the
// windows are made: they take their words as they are built. A language missing there fails.
class Language {
protected:
    explicit Language(const QString& language)
        : file_(QStringLiteral("quirlpad_%1.ts").arg(language)) {
        if (!QFile::exists(QDir(TranslationsFolder()).filePath(file_))) {
            return;
        }
        const QLocale locale(language);
        own_ = InstallOwnTranslations(locale);
        qt_ = InstallQtTranslations(locale);
        // The English plural forms stand in for a language that has none: this is not it.
        installed_ = own_ != nullptr && own_->language().startsWith(locale.name().left(2));
    }

    QString file_;
    bool installed_ = false;

private:
    std::unique_ptr<QTranslator> own_;
    std::unique_ptr<QTranslator> qt_;
};

// Lower-case words of two letters or more: a single letter is an access key, "(&F)", in the
// languages of other scripts. The names of encodings ("UTF-16 BE") are names in every language.
std::set<QString> WordsIn(QString text) {
    for (const FileEncoding& encoding : EncodingsToReadAs()) {
        text.remove(EncodingName(encoding));
    }
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    std::set<QString> words;
    for (const auto& match : word.globalMatch(text)) {
        words.insert(match.captured().toLower());
    }
    return words;
}

// The English words of the program's sources that are not also the language's: a word is the
// language's where a translation that is not a copy of its source uses it, or where every
// translation of a source with it keeps it (a name: Quirlpad, UTF, Rot13).
std::set<QString> EnglishWordsNotOf(const QString& file) {
    std::set<QString> english;
    for (const QString& each : TranslationFileNames()) {
        for (const TranslatedMessage& message : ReadTranslationFile(each)) {
            english.merge(WordsIn(message.source));
        }
    }
    const std::vector<TranslatedMessage> messages = ReadTranslationFile(file);
    const auto wordsOf = [](const TranslatedMessage& message) {
        std::set<QString> words;
        for (const QString& translation : message.translations) {
            words.merge(WordsIn(translation));
        }
        return words;
    };
    std::erase_if(english, [&](const QString& word) {
        bool keptEverywhere = true;
        for (const TranslatedMessage& message : messages) {
            const bool copy = message.translations == QStringList{message.source};
            const bool used = wordsOf(message).count(word) != 0;
            if (used && !copy) {
                return true;
            }
            if (!used && WordsIn(message.source).count(word) != 0) {
                keptEverywhere = false;
            }
        }
        return keptEverywhere;
    });
    return english;
}

class WindowInLanguage : public testing::WithParamInterface<const char*>,
                         public Language,
                         public JournalWindow {
protected:
    WindowInLanguage()
        : Language(QString::fromLatin1(GetParam())) {}

    void SetUp() override {
        ASSERT_TRUE(installed_) << "translations/" << file_.toStdString()
                                << " is missing or not installed";
        JournalWindow::SetUp();
    }

    void ExpectNoEnglishWords(const std::vector<Word>& words) {
        ASSERT_FALSE(words.empty());
        const std::set<QString> english = EnglishWordsNotOf(file_);
        for (const Word& shown : words) {
            for (const QString& word : WordsIn(shown.text)) {
                EXPECT_FALSE(english.count(word))
                    << "English \"" << word.toStdString() << "\" in " << shown.where.toStdString()
                    << ": " << shown.text.toStdString();
            }
        }
    }

    QString TranslationOf(const char* context, const char* source) {
        for (const TranslatedMessage& message : ReadTranslationFile(file_)) {
            if (message.context == context && message.source == source) {
                return message.translations.value(0);
            }
        }
        return {};
    }
};

TEST_P(WindowInLanguage, MenusToolbarNamesAndMessagesSpeakIt) {
    ExpectNoEnglishWords(WordsOf(Main().Window()));
    // What a screen reader says of the toolbar's buttons is the language's word for each.
    for (const auto& [button, source] :
         {std::pair{"ToolButton_Open", "Open"}, std::pair{"ToolButton_Save", "Save"},
          std::pair{"ToolButton_Close", "Close"}}) {
        const QString said = ToolButton(button).Button()->accessibleName();
        EXPECT_EQ(said, QString(TranslationOf("TForm1", source)).remove('&')) << button;
        EXPECT_NE(said, source) << button;
    }
    MenuItem("About1").trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&About().Window()));
    ExpectNoEnglishWords(WordsOf(About().Window()));

    // An error box, whose file name is the test's own.
    ASSERT_TRUE(QDir(QString::fromStdString(Folder())).mkdir("folder"));
    const QString folder = QString::fromStdString(PathOf("folder"));
    QString error;
    AnswerNextModal<QMessageBox>([&error](QMessageBox& box) {
        error = box.text();
        box.accept();
    });
    Guarded([&] { Main().RichEdit1->Lines->LoadFromFile(folder.toStdString()); });
    ASSERT_TRUE(error.contains(folder)) << error.toStdString();
    ExpectNoEnglishWords({{"error box", QString(error).remove(folder)}});

    // The question after a crash, whose count is in the language's plural form.
    Type(QStringLiteral("two"));
    QTest::keyClick(&EditorWidget(), Qt::Key_Return);
    Type(QStringLiteral("lines"));
    Crash();
    StartAgain(QMessageBox::No);
    ASSERT_FALSE(question_.isEmpty());
    ExpectNoEnglishWords({{"restore question", question_}});
}

// Every item of each menu is reached by a letter of its own that the language's keyboard types:
// one of its words, or, where its desktops write it so, a Latin letter after them: "打开(&O)".
TEST_P(WindowInLanguage, EveryMenuItemHasAnAccessLetterOfItsOwn) {
    std::vector<QList<QAction*>> menus = {
        Main().FindComponent<TPopupMenu>("PopupMenu1").Menu()->actions()};
    for (const char* name : {"File1", "Edit1"}) {
        menus.push_back(MenuItem(name).menu()->actions());
    }
    for (const QList<QAction*>& menu : menus) {
        std::set<QChar> letters;
        for (const QAction* action : menu) {
            if (action->isSeparator() || action->text().isEmpty()) {
                continue;
            }
            const QString text = action->text();
            const qsizetype at = text.indexOf('&');
            ASSERT_TRUE(at >= 0 && at + 1 < text.size()) << text.toStdString();
            const QChar letter = text[at + 1];
            const QChar::Script script = letter.script();
            EXPECT_FALSE(script == QChar::Script_Han || script == QChar::Script_Hiragana ||
                         script == QChar::Script_Katakana || script == QChar::Script_Hangul)
                << "no key types " << text.toStdString();
            EXPECT_TRUE(letters.insert(letter.toLower()).second)
                << "taken twice: " << text.toStdString();
        }
    }
}

// Other scripts and three plural forms, and the languages spoken longest.
INSTANTIATE_TEST_SUITE_P(OtherScriptsAndPlurals, WindowInLanguage,
                         testing::Values("ru", "ja", "zh_CN", "pl", "de", "fr", "es"));

// The window at 640 x 480 still shows every menu, toolbar button and status field in the languages
// with the longest words, and the About window, of fixed size, each of its texts.
class SmallWindowInLanguage : public WindowInLanguage {};

TEST_P(SmallWindowInLanguage, EverythingFitsAt640By480) {
#if defined(_WIN32)
    GTEST_SKIP() << "Qt's offscreen platform for Windows finds no fonts, so text has no true width "
                    "there; the real window's fit is measured on Linux";
#endif
    QWidget& window = Main().Window();
    window.resize(640, 480);
    QCoreApplication::processEvents();
    ASSERT_EQ(window.size(), QSize(640, 480)) << "the window cannot be that small";
    const QMenuBar& menuBar = *Main().Window().findChild<QMenuBar*>();
    // A menu that does not fit has no place of its own, behind the bar's extension button.
    for (QAction* menu : menuBar.actions()) {
        const QRect place = menuBar.actionGeometry(menu);
        EXPECT_TRUE(place.isValid() && place.right() <= menuBar.width())
            << menu->text().toStdString();
    }
    const auto* moreMenus = menuBar.findChild<QToolButton*>("qt_menubar_ext_button");
    EXPECT_TRUE(moreMenus == nullptr || !moreMenus->isVisible()) << "menus hidden behind More";
    for (const QToolBar* bar : window.findChildren<QToolBar*>()) {
        const auto* more = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
        EXPECT_TRUE(more == nullptr || !more->isVisible()) << "buttons hidden behind More";
    }
    const QStatusBar& status = *window.findChild<QStatusBar*>();
    for (const QWidget* field : status.findChildren<QWidget*>()) {
        if (field->isVisible() && field->parentWidget() == &status) {
            EXPECT_TRUE(status.rect().contains(field->geometry()))
                << field->metaObject()->className();
        }
    }
    MenuItem("About1").trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&About().Window()));
    ExpectEveryTextFits(About().Window());
}

INSTANTIATE_TEST_SUITE_P(LongestWords, SmallWindowInLanguage, testing::Values("de", "ru"));

} // namespace
