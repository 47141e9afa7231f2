#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>

// Qt's own words (the file dialogs, the message boxes' buttons) in the locale's language, where
// the system has Qt's translations for it. Installed while the returned translator lives; null
// where there are none.
std::unique_ptr<QTranslator> InstallQtTranslations(const QLocale& locale);

// The program's own words in the locale's language, from the translations it carries inside
// (:/translations/quirlpad_<language>.qm). Null for a language it has none for, whose user reads
// the words as written.
std::unique_ptr<QTranslator> InstallOwnTranslations(const QLocale& locale);
