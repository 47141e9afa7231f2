/*
 * Finds the .ts files in the folder fixed at build time by QUIRLPAD_TRANSLATIONS_FOLDER and
 * streams one of them into a flat list of messages. The file names handed out are bare; the reader
 * joins them to the folder again, and the language code is cut out of the same name.
 */
#include "TranslationFiles.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

QString TranslationsFolder() {
    return QStringLiteral(QUIRLPAD_TRANSLATIONS_FOLDER);
}

QStringList TranslationFileNames() {
    return QDir(TranslationsFolder()).entryList({QStringLiteral("quirlpad_*.ts")}, QDir::Files);
}

QString LanguageOfTranslationFile(const QString& file) {
    return QString(file).remove(QStringLiteral("quirlpad_")).remove(QStringLiteral(".ts"));
}

std::vector<TranslatedMessage> ReadTranslationFile(const QString& file) {
    QFile ts(QDir(TranslationsFolder()).filePath(file));
    if (!ts.open(QIODevice::ReadOnly)) {
        return {};
    }
    // A context's name comes before its messages, so the last one read is copied into each
    // message; the elements inside a message then fill in the newest entry.
    std::vector<TranslatedMessage> messages;
    QString context;
    QXmlStreamReader xml(&ts);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            TranslatedMessage message;
            message.context = context;
            message.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
            messages.push_back(message);
        } else if (name == QLatin1String("source") && !messages.empty()) {
            messages.back().source = xml.readElementText();
        } else if (name == QLatin1String("translation") && !messages.empty()) {
            TranslatedMessage& message = messages.back();
            message.finished = xml.attributes().value("type").isEmpty();
            // The text of a counted message lies in numerusform children. Reading it here would
            // stop at the first child with an error, so they are left for the loop to reach.
            if (!message.numerus) {
                message.translations << xml.readElementText();
            }
        } else if (name == QLatin1String("numerusform") && !messages.empty()) {
            messages.back().translations << xml.readElementText();
        }
    }
    return messages;
}
