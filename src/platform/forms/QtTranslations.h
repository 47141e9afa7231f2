#pragma once

#include <QLocale>
#include <QTranslator>
#include <memory>

// Qt's own words (the file dialogs, the message boxes' buttons) in the locale's language, where
// the system has Qt's translations for it. Installed while the returned translator lives; null
// where there are none.
std::unique_ptr<QTranslator> InstallQtTranslations(const QLocale& locale);
