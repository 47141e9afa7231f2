#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

// Those the program carries inside (the Windows build), else Qt's own folder: a static Qt's folder
// is a path on the machine that built it, which Wine finds through its Z: drive and Windows never.
std::unique_ptr<QTranslator> InstallQtTranslations(const QLocale& locale) {
    auto translator = std::make_unique<QTranslator>();
    const auto load = [&](const QString& folder) {
        return translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), folder);
    };
    if (!(load(QStringLiteral(":/translations")) ||
          load(QLibraryInfo::path(QLibraryInfo::TranslationsPath))) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return nullptr;
    }
    return translator;
}
