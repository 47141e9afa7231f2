#pragma once

#include "SaveProgress.h"
#include "encodings/FileEncoding.h"

#include <QFileDevice>
#include <functional>
#include <string>
#include <string_view>

// The text as the file's bytes, handed on in pieces until `write` fails, the progress told
// after each piece of the text. Where the file's encoding cannot hold the text (a character a
// code page lacks, bytes that are not UTF-8 in a UTF-16 or UTF-32 file) it raises EWriteError,
// which stops the save, naming what it cannot hold.
class FileContent {
public:
    FileContent(const std::string& path, std::string_view text, FileEncoding encoding,
                const SaveProgress& progress)
        : path_(path)
        , text_(text)
        , encoding_(encoding)
        , progress_(progress) {}

    bool WriteInPieces(const std::function<bool(std::string_view piece)>& write) const;
    // Raises that EWriteError before a byte is written: for a write where a stop part-way would
    // already have touched the file.
    void RequireEncodable() const;
    // Tells the progress that the content is about to take the old one's place.
    void Replacing() const {
        if (progress_.replacing) {
            progress_.replacing();
        }
    }

private:
    const std::string& path_;
    std::string_view text_;
    FileEncoding encoding_;
    const SaveProgress& progress_;
};

// Qt gives no reason for a write the system cut short (a disk that fills up part-way): the rest
// is written again, and the call that then fails tells why.
bool WriteAll(QFileDevice& file, std::string_view bytes);
