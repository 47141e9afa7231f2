#pragma once

#include "PlainTextSave.h"
#include "encodings/FileEncoding.h"

#include <QFileDevice>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The text as the file's bytes, handed on in pieces until `write` fails, the progress told
// after each piece of the text. Raises Exception, which stops the save, when the text has a
// character the file's encoding lacks: a caller checks that first.
class FileContent {
public:
    FileContent(std::string_view text, FileEncoding encoding, const SaveProgress& progress)
        : text_(text)
        , encoding_(encoding)
        , progress_(progress) {}

    bool WriteInPieces(const std::function<bool(std::string_view piece)>& write) const;
    // Tells the progress that the content is about to take the old one's place.
    void Replacing() const {
        if (progress_.replacing) {
            progress_.replacing();
        }
    }

private:
    using Encode = std::function<void(std::string_view utf8, std::string& out)>;
    // Empty where the text's bytes are the file's.
    Encode EncoderOf() const;
    // A megabyte at a time, so the encoded copy stays small.
    static bool WriteEncoded(std::string_view piece, const Encode& encode, std::string& encoded,
                             const std::function<bool(std::string_view piece)>& write);

    std::string_view text_;
    FileEncoding encoding_;
    const SaveProgress& progress_;
};

// Qt gives no reason for a write the system cut short (a disk that fills up part-way): the rest
// is written again, and the call that then fails tells why.
bool WriteAll(QFileDevice& file, std::string_view bytes);
