/*
 * Each error builds its whole message when it is constructed: the sentence is translated with its
 * markers still in it, and only then are path and reason filled in, so the translation is looked
 * up by the fixed text.
 */
#include "Exceptions.h"

#include "Translated.h"

#include <utility>

// message_ owns the text, so the pointer from what() lasts as long as the exception.
Exception::Exception(std::string message)
    : message_(std::move(message)) {}

EAbort::EAbort()
    : Exception(Translated("Exception", "Operation aborted")) {}

EFOpenError::EFOpenError(const std::string& path, const std::string& reason)
    : Exception(FilledIn(Translated("Exception", "Cannot open file %1: %2"), {path, reason})) {}

EFCreateError::EFCreateError(const std::string& path, const std::string& reason)
    : Exception(FilledIn(Translated("Exception", "Cannot create file %1: %2"), {path, reason})) {}

EReadError::EReadError(const std::string& path, const std::string& reason)
    : Exception(FilledIn(Translated("Exception", "Cannot read file %1: %2"), {path, reason})) {}

EWriteError::EWriteError(const std::string& path, const std::string& reason)
    : Exception(FilledIn(Translated("Exception", "Failed to Save Stream: cannot write %1: %2"),
                         {path, reason})) {}
