#pragma once

#include "codepages/CodePage.h"
#include "encodings/FileEncoding.h"

#include <QFile>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Plain text files as the editor keeps them: bytes, with CR LF line breaks. Paths are in the
// system's 8-bit file name encoding.

// Reads a regular file in large blocks, handing on its text with every line break (CR LF, lone
// CR, lone LF) made CR LF and every other byte kept. A byte order mark is not part of the text;
// a UTF-16 or UTF-32 file's text is handed on as UTF-8, its units that are no character held (see
// AppendValueAsSequence), and one that holds no whole number of units is refused; a one-byte code
// page's is handed on as UTF-8 too. A file without a mark is taken to be in the encoding its bytes
// suggest (see Measure), unless told which. Anything
// else (a FIFO, a device, a folder) is refused at once. A text larger than the machine's memory, or
// than the given limit, is refused while it is measured; so is a file whose text changes between
// measuring and reading.
class PlainTextReader {
public:
    // Raises EFOpenError.
    explicit PlainTextReader(const std::string& path);
    PlainTextReader(const std::string& path, std::size_t limit);
    // The file is in this encoding, whatever its bytes suggest; its mark is taken off if it has
    // one. Before Measure.
    void ReadAs(FileEncoding encoding);
    // The one-byte code pages a file that is not UTF-8 may be in (by default the system's); with
    // none, such a file's bytes stay as they are unless a detector names a code page for enough
    // of them, or the system's East Asian one reads them as its characters. Before Measure.
    void TryCodePages(std::vector<CodePage> codePages) { codePages_ = std::move(codePages); }
    struct TextShape {
        std::size_t size;      // line breaks made CR LF
        bool utf8;             // whether the text is to be shown as UTF-8
        std::uint64_t notUtf8; // bytes of a UTF-8 text that are not UTF-8
        // In an East Asian code page, the size of the text's bytes there, line breaks made CR LF;
        // else 0.
        std::size_t pageBytes;
    };
    // What the file's text will be, and its encoding, read ahead of the text itself. Raises
    // EReadError.
    TextShape Measure();
    // Raises EReadError, also when the text is not what Measure found.
    void ReadAll(const std::function<void(std::string_view text)>& consume);

    // Known once measured, unless marked or given.
    FileEncoding Encoding() const { return encoding_.value(); }
    // The file's size as it was opened, in bytes before line breaks are made CR LF.
    std::size_t FileSize() const;
    // Told the number of the file's bytes read after each block, by Measure and ReadAll alike;
    // it may raise to stop reading.
    void SetProgress(std::function<void(std::size_t bytesRead)> progress);

private:
    // Hands each block of the file on, from its start, up to `most` bytes.
    void ReadBlocks(const std::function<void(const char* block, std::size_t n)>& consume,
                    std::uint64_t most = std::numeric_limits<std::uint64_t>::max());

    // Hands each block of the file's text on, from its start: a one-byte code page's as it is
    // unless told to decode it. Returns whether the text encodes back into the very bytes.
    bool ReadText(bool decodeCodePage, const std::function<void(std::string_view text)>& consume);
    // The size of the file's text once decoded, its line breaks made CR LF; none when it would
    // not encode back into the file's bytes.
    std::optional<std::size_t> MeasureDecoded(std::size_t& lineBreakGrowth);
    // Raises EReadError when a text of this size cannot be held.
    void RequireRoomFor(std::size_t size) const;

    std::string path_;
    std::size_t limit_;
    std::string start_; // the file's first bytes, which may be a byte order mark, as a sample
    std::optional<FileEncoding> encoding_;
    std::vector<CodePage> codePages_;
    std::optional<FileEncoding> multiByteCodePage_;
    std::size_t measured_ = 0;
    std::function<void(std::size_t bytesRead)> progress_;
    QFile file_;
};
