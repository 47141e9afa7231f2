#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {
// The first folder that has the named translations for the locale; installed while it lives.
std::unique_ptr<QTranslator> InstallFirstFound(const QLocale& locale, const QString& name,
                                               const QStringList& folders) {
    auto translator = std::make_unique<QTranslator>();
    for (const QString& folder : folders) {
        if (translator->load(locale, name, QStringLiteral("_"), folder)) {
            return QCoreApplication::installTranslator(translator.get()) ? std::move(translator)
                                                                         : nullptr;
        }
    }
    return nullptr;
}
} // namespace

// Those the program carries inside (the Windows build), else Qt's own folder: a static Qt's folder
// is a path on the machine that built it, which Wine finds through its Z: drive and Windows never.
std::unique_ptr<QTranslator> InstallQtTranslations(const QLocale& locale) {
    return InstallFirstFound(
        locale, QStringLiteral("qtbase"),
        {QStringLiteral(":/translations"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
}

// English has a translation too, of its plural forms only, which the words as written cannot
// show: it serves every language the program has no translation for.
std::unique_ptr<QTranslator> InstallOwnTranslations(const QLocale& locale) {
    const QStringList folders = {QStringLiteral(":/translations")};
    auto translator = InstallFirstFound(locale, QStringLiteral("quirlpad"), folders);
    return translator
               ? std::move(translator)
               : InstallFirstFound(QLocale(QLocale::English), QStringLiteral("quirlpad"), folders);
}
