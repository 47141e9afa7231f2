#include "Exceptions.h"

#include <utility>

Exception::Exception(std::string message)
    : message_(std::move(message)) {}

EAbort::EAbort()
    : Exception("Operation aborted") {}

EFOpenError::EFOpenError(const std::string& path, const std::string& reason)
    : Exception("Cannot open file " + path + ": " + reason) {}

EFCreateError::EFCreateError(const std::string& path, const std::string& reason)
    : Exception("Cannot create file " + path + ": " + reason) {}

EReadError::EReadError(const std::string& path, const std::string& reason)
    : Exception("Cannot read file " + path + ": " + reason) {}

EWriteError::EWriteError(const std::string& path, const std::string& reason)
    : Exception("Failed to Save Stream: cannot write " + path + ": " + reason) {}
