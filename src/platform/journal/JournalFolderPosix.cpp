/*
 * Chooses the journal folder from the environment, creates it where needed and returns its path.
 */
#include "JournalFolder.h"

#include "errors/Exceptions.h"
#include "errors/Translated.h"
#include "files/PathName.h"

#include <QDir>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

std::string JournalFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    std::string base;
    // A relative XDG_STATE_HOME is ignored in favour of HOME, so the folder does not depend on the
    // working directory.
    if (state != nullptr && state[0] == '/') {
        base = state;
    } else if (home != nullptr && home[0] != '\0') {
        base = std::string(home) + "/.local/state";
    } else {
        throw Exception(Translated("Journal", "there is no home folder"));
    }
    const std::string folder = base + "/quirlpad";
    // Parents get ordinary permissions, the last folder 0700; one that already exists is no error.
    if (!QDir().mkpath(PathName(base)) || (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)) {
        throw Exception(folder + ": " + std::strerror(errno));
    }
    ::chmod(folder.c_str(), 0700);
    return folder;
}
