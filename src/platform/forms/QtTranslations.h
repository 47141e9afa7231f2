#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>

// Qt's own words (the file dialogs, the message boxes' buttons) in the locale's language, where
// the system has Qt's translations for it. Installed while the returned translator lives; null
// where there are none.
std::unique_ptr<QTranslator> InstallQtTranslations(const QLocale& locale);

// The program's own words in the locale's language, from the translations it carries inside
// (:/translations/quirlpad_<language>.qm). A language it has none for reads the words as written,
// in English's plural forms (quirlpad_en.qm); null only where that is missing too.
std::unique_ptr<QTranslator> InstallOwnTranslations(const QLocale& locale);
