#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The program's translations as written in translations/, for the tests that read them whole.
struct TranslatedMessage {
    QString context;
    QString source;
    bool numerus = false;
    bool finished = true;
    QStringList translations; // one, or each plural form
};

QString TranslationsFolder();
// translations/quirlpad_*.ts, English's plural forms included.
QStringList TranslationFileNames();
// "quirlpad_pt_BR.ts" -> "pt_BR".
QString LanguageOfTranslationFile(const QString& file);
std::vector<TranslatedMessage> ReadTranslationFile(const QString& file);
