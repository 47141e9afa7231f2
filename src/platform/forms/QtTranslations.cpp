#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

// Qt's own folder, or where a program without one beside it (the Windows build) carries them.
std::unique_ptr<QTranslator> InstallQtTranslations(const QLocale& locale) {
    auto translator = std::make_unique<QTranslator>();
    const auto load = [&](const QString& folder) {
        return translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder);
    };
    if (!(load(QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
          load(QStringLiteral(":/translations"))) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return nullptr;
    }
    return translator;
}
