#pragma once

#include <exception>
#include <string>

// The errors every component raises. The command that met one shows it in an error box (the
// application object does so for start-up); EAbort unwinds a command without a word.
class Exception : public std::exception {
public:
    explicit Exception(std::string message);
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

class EAbort : public Exception {
public:
    EAbort();
};

// File errors name the file and the reason, in the system's words where it gives them.
class EFOpenError : public Exception {
public:
    EFOpenError(const std::string& path, const std::string& reason);
};

class EFCreateError : public Exception {
public:
    EFCreateError(const std::string& path, const std::string& reason);
};

class EReadError : public Exception {
public:
    EReadError(const std::string& path, const std::string& reason);
};

class EWriteError : public Exception {
public:
    EWriteError(const std::string& path, const std::string& reason);
};
