#pragma once

#include "encodings/FileEncoding.h"

#include <QFile>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Plain text files as the editor keeps them: bytes, with CR LF line breaks. Paths are in the
// system's 8-bit file name encoding.

// Reads a regular file in large blocks, handing on its text with every line break (CR LF, lone
// CR, lone LF) made CR LF and every other byte kept. A byte order mark is not part of the text;
// a UTF-16 file's text is handed on as UTF-8, and one that is not valid UTF-16 is refused. Anything
// else (a FIFO, a device, a folder) is refused at once. A text larger than the machine's memory, or
// than the given limit, is refused while it is measured; so is a file whose text changes between
// measuring and reading.
class PlainTextReader {
public:
    // Raises EFOpenError.
    explicit PlainTextReader(const std::string& path);
    PlainTextReader(const std::string& path, std::size_t limit);
    struct TextShape {
        std::size_t size; // line breaks made CR LF
        bool utf8;        // whether the bytes are well-formed UTF-8
    };
    // What the file's text will be, read ahead of the text itself. Raises EReadError.
    TextShape Measure();
    // Raises EReadError, also when the text is not what Measure found.
    void ReadAll(const std::function<void(std::string_view text)>& consume);

    FileEncoding Encoding() const { return encoding_; }
    // The file's size as it was opened, in bytes before line breaks are made CR LF.
    std::size_t FileSize() const;
    // Told the number of the file's bytes read after each block, by Measure and ReadAll alike;
    // it may raise to stop reading.
    void SetProgress(std::function<void(std::size_t bytesRead)> progress);

private:
    // Hands each block of the file on, from its start.
    void ReadBlocks(const std::function<void(const char* block, std::size_t n)>& consume);

    // Hands each block of the file's text on, from its start.
    void ReadText(const std::function<void(std::string_view text)>& consume);

    std::string path_;
    std::size_t limit_;
    FileEncoding encoding_ = FileEncoding::Bytes;
    std::size_t measured_ = 0;
    std::function<void(std::size_t bytesRead)> progress_;
    QFile file_;
};
