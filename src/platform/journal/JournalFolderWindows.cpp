/*
 * Finds the journal folder under LOCALAPPDATA and creates it where needed, raising Exception when
 * either step fails.
 */
#include "JournalFolder.h"

#include "errors/Exceptions.h"
#include "errors/Translated.h"
#include "files/PathName.h"

#include <QDir>

// The user's own local application data is private to the user already.
std::string JournalFolder() {
    const QString base = qEnvironmentVariable("LOCALAPPDATA");
    if (base.isEmpty()) {
        throw Exception(Translated("Journal", "there is no local application data folder"));
    }
    const QString folder = QDir(base).filePath(QStringLiteral("Quirlpad"));
    // mkpath also succeeds when the folder exists already, so later runs pass here too.
    if (!QDir().mkpath(folder)) {
        throw Exception(FilledIn(Translated("Journal", "%1: cannot be made"),
                                 {PathBytes(QDir::toNativeSeparators(folder))}));
    }
    return PathBytes(folder);
}
