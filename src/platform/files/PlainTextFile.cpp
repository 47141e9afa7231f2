#include "PlainTextFile.h"

#include "PathName.h"
#include "SystemError.h"
#include "codepages/CodePage.h"
#include "codepages/EncodingChoice.h"
#include "codepages/EncodingDetector.h"
#include "codepages/EncodingNames.h"
#include "codepages/MultiBytePage.h"
#include "codepages/SystemCodePages.h"
#include "encodings/ByteCounts.h"
#include "encodings/LineBreakNormalizer.h"
#include "encodings/Utf16.h"
#include "encodings/Utf32.h"
#include "encodings/Utf8.h"
#include "errors/Exceptions.h"
#include "errors/Translated.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <windows.h>
#endif

namespace {

constexpr qint64 kBlockSize = 1 << 20;
// What the encoding of a file without a mark is told from first: enough units for their zero
// bytes to tell UTF-16 and UTF-32, little enough to cost nothing.
constexpr qint64 kSampleSize = 1 << 16;

// The text control counts positions in long, which is 32 bits where it is narrower than a
// pointer (Windows).
constexpr std::size_t kLargestText = sizeof(long) < sizeof(void*)
                                         ? std::size_t{std::numeric_limits<long>::max()}
                                         : std::numeric_limits<std::size_t>::max();

#if defined(Q_OS_UNIX)
// Opens only a regular file, by the exact bytes of its name. Opening never waits: a FIFO without
// a writer would block a plain open until one comes.
void OpenRegularFile(QFile& file, const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        throw EFOpenError(path, LastSystemError());
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const std::string reason = LastSystemError();
        ::close(fd);
        throw EFOpenError(path, reason);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        throw EFOpenError(path, S_ISDIR(status.st_mode)
                                    ? Translated("Files", "it is a folder")
                                    : Translated("Files", "not a regular file"));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const std::string reason = LastSystemError();
        ::close(fd);
        throw EFOpenError(path, reason);
    }
}

std::size_t PhysicalMemory() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        return std::numeric_limits<std::size_t>::max();
    }
    return static_cast<std::size_t>(pages) * static_cast<std::size_t>(pageSize);
}
#else
void OpenRegularFile(QFile& file, const std::string& path) {
    file.setFileName(PathName(path));
    const QFileInfo info(file);
    if (info.isDir()) {
        throw EFOpenError(path, Translated("Files", "it is a folder"));
    }
    if (info.exists() && !info.isFile()) {
        throw EFOpenError(path, Translated("Files", "not a regular file"));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        throw EFOpenError(path, file.errorString().toStdString());
    }
}

std::size_t PhysicalMemory() {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!::GlobalMemoryStatusEx(&status)) {
        return std::numeric_limits<std::size_t>::max();
    }
    return static_cast<std::size_t>(status.ullTotalPhys);
}
#endif

[[noreturn]] void RefuseUnknownCodePage(FileEncoding encoding, const std::string& path) {
    throw EReadError(path, FilledIn(Translated("Files", "its code page %1 is not one this "
                                                        "program knows"),
                                    {std::to_string(encoding.codePage)}));
}

CodePage CodePageOf(FileEncoding encoding, const std::string& path) {
    const auto page = CodePage::Numbered(encoding.codePage);
    if (!page) {
        RefuseUnknownCodePage(encoding, path);
    }
    return *page;
}

MultiBytePage MultiBytePageOf(FileEncoding encoding, const std::string& path) {
    const auto page = MultiBytePage::Numbered(encoding.codePage);
    if (!page) {
        RefuseUnknownCodePage(encoding, path);
    }
    return *page;
}

// A file read as UTF-16 or UTF-32 whose length is no whole number of units: in the words of a
// mark when it has one, else of its length, which is all the user had to go by.
std::string NotWholeUnits(FileEncoding encoding) {
    if (IsUtf16(encoding)) {
        return encoding.marked
                   ? Translated("Files", "it is marked as UTF-16 but holds an odd number of bytes, "
                                         "so it is not UTF-16 text")
                   : Translated("Files", "its length, an odd number of bytes, cannot be UTF-16 "
                                         "text, whose characters take two bytes or four");
    }
    return encoding.marked
               ? Translated("Files", "it is marked as UTF-32 but holds a number of bytes that is "
                                     "not a multiple of four, so it is not UTF-32 text")
               : Translated("Files", "its length, not a multiple of four bytes, cannot be UTF-32 "
                                     "text, whose characters take four bytes each");
}

// A file whose first bytes are not UTF-8 is none, and a detector that takes them for an East
// Asian code page without shifts has seen enough of them: the rest need not be counted to tell.
bool NamesEastAsianPageOf(const std::optional<FileEncoding>& detected, std::string_view start) {
    if (!detected || !IsMultiByteCodePage(*detected) ||
        MultiBytePage::Numbered(detected->codePage)->Stateful()) {
        return false;
    }
    Utf8Census census;
    census.Feed(start);
    return census.StrayBytes() > 0;
}

// The text a file's blocks hold: without its byte order mark, and UTF-8 where the file is UTF-16,
// UTF-32 or in an East Asian code page or, when asked, in a one-byte code page.
class TextDecoder {
public:
    TextDecoder(std::optional<FileEncoding> encoding, bool decodeCodePage, const std::string& path)
        : path_(path)
        , encoding_(encoding.value_or(FileEncoding::Bytes))
        , markLeft_(ByteOrderMark(encoding_).size()) {
        if (IsUtf16(encoding_)) {
            utf16_.emplace(UnitOrder(encoding_));
        } else if (IsUtf32(encoding_)) {
            utf32_.emplace(UnitOrder(encoding_));
        } else if (encoding_.form == FileEncoding::Form::CodePage && decodeCodePage) {
            codePage_.emplace(CodePageOf(encoding_, path));
        } else if (IsMultiByteCodePage(encoding_)) {
            multiByte_.emplace(MultiBytePageOf(encoding_, path));
        }
    }

    // Valid until the next block.
    std::string_view Decode(std::string_view block) {
        const std::size_t mark = std::min(markLeft_, block.size());
        markLeft_ -= mark;
        block.remove_prefix(mark);
        if (!utf16_ && !utf32_ && !codePage_ && !multiByte_) {
            return block;
        }
        decoded_.clear();
        if (codePage_) {
            codePage_->Append(block, decoded_);
        } else if (multiByte_) {
            multiByte_->Append(block, decoded_);
        } else if (utf16_) {
            utf16_->Append(block, decoded_);
        } else {
            utf32_->Append(block, decoded_);
        }
        return decoded_;
    }

    // What the end of the file completes, valid until the next call. Raises EReadError when the
    // file ends inside a unit.
    std::string_view End() {
        decoded_.clear();
        bool whole = true;
        if (utf16_) {
            utf16_->End(decoded_);
            whole = utf16_->WholeUnits();
        } else if (utf32_) {
            whole = utf32_->WholeUnits();
        } else if (multiByte_) {
            multiByte_->End(decoded_);
        }
        if (!whole) {
            throw EReadError(path_, NotWholeUnits(encoding_));
        }
        return decoded_;
    }

    // After End: whether the text decoded encodes back into the very bytes, which only ISO-2022
    // may not.
    bool Exact() const { return !multiByte_ || multiByte_->Exact(); }

private:
    const std::string& path_;
    FileEncoding encoding_;
    std::size_t markLeft_;
    std::optional<Utf16Decoder> utf16_;
    std::optional<Utf32Decoder> utf32_;
    std::optional<CodePageDecoder> codePage_;
    std::optional<MultiBytePageDecoder> multiByte_;
    std::string decoded_;
};

} // namespace

PlainTextReader::PlainTextReader(const std::string& path)
    : PlainTextReader(path, PhysicalMemory()) {}

PlainTextReader::PlainTextReader(const std::string& path, std::size_t limit)
    : path_(path)
    , limit_(limit)
    , codePages_(SystemCodePages())
    , multiByteCodePage_(SystemMultiByteCodePage()) {
    OpenRegularFile(file_, path);
    start_ = file_.peek(kSampleSize).toStdString();
    if (const FileEncoding marked = EncodingMarkedBy(start_); marked != FileEncoding::Bytes) {
        encoding_ = marked;
    }
}

void PlainTextReader::ReadAs(FileEncoding encoding) {
    encoding_ = WithMarkOf(encoding, start_);
}

// The encoding of a file without a mark is told by its bytes: UTF-16 or UTF-32 by the zero bytes
// of its first ones, before it is read, since those are measured as the UTF-8 they decode to; UTF-8
// or a code page once all of it has been counted, and a detector has read its first bytes (see
// ChooseEncoding).
PlainTextReader::TextShape PlainTextReader::Measure() {
    if (!encoding_) {
        encoding_ = EncodingByZeroBytes(start_, FileSize());
    }
    const std::optional<FileEncoding> detected =
        encoding_ ? std::nullopt : DetectedEncoding(start_);
    if (!encoding_ && NamesEastAsianPageOf(detected, start_)) {
        encoding_ = detected;
    }
    std::size_t size = 0;
    LineBreakNormalizer normalizer;
    Utf8Census census;
    ByteCounts counts;
    // UTF-16, UTF-32 and East Asian code pages come out as UTF-8; anything else is counted as it
    // is, before it is decoded.
    const bool units = encoding_ && (IsUtf16(*encoding_) || IsUtf32(*encoding_) ||
                                     IsMultiByteCodePage(*encoding_));
    // Which bytes a text holds matters only where it is read in a code page, which grows them.
    const bool codePage = encoding_ && encoding_->form == FileEncoding::Form::CodePage;
    std::uint64_t counted = 0;
    std::size_t unnormalized = 0;
    const std::uint64_t fileSize = FileSize();
    const bool exact = ReadText(false, [&](std::string_view text) {
        size += normalizer.Measure(text.data(), text.size());
        unnormalized += text.size();
        RequireRoomFor(size);
        if (codePage) {
            counts.Feed(text);
            return;
        }
        // Counted whole where the count is shown; where the encoding is still to be found, only
        // until the count can no longer make the file UTF-8, and from there its bytes are counted
        // for the code page it is in.
        const bool decided =
            !encoding_ && census.NotUtf8Whatever(fileSize - std::min(fileSize, counted));
        if (decided) {
            counts.Feed(text);
        } else if (!units) {
            census.Feed(text);
            counted += text.size();
        }
    });
    census.End();
    if (!exact) {
        throw EReadError(path_,
                         FilledIn(Translated("Files", "it is not %1 as this program writes "
                                                      "it, so a save would change its bytes"),
                                  {EncodingName(*encoding_).toStdString()}));
    }
    // A UTF-8 file is not read again to count its bytes: it is no code page's. Another is, up to
    // where its bytes were counted already.
    if (!encoding_ && !census.Valid()) {
        ReadBlocks(
            [&counts](const char* block, std::size_t n) {
                counts.Feed({block, n});
            },
            counted);
    }
    if (!encoding_) {
        encoding_ = ChooseEncoding(census, counts, codePages_, detected);
        // Where the system's own code page is an East Asian one, a text the detector does not
        // name is in it when its bytes read as its characters.
        if (*encoding_ == FileEncoding::Bytes && multiByteCodePage_ &&
            ReadsAsCharacters(start_, *multiByteCodePage_)) {
            encoding_ = multiByteCodePage_;
        }
        // Its characters' lengths as UTF-8 are known only once it is decoded; ISO-2022 that
        // would not be written back as it is stays what it is without a detector.
        if (IsMultiByteCodePage(*encoding_)) {
            std::size_t growth = 0;
            if (const auto decoded = MeasureDecoded(growth)) {
                size = *decoded;
                unnormalized = size - growth;
            } else {
                encoding_ = ChooseEncoding(census, counts, codePages_, std::nullopt);
            }
        }
    }
    // Line breaks are the same bytes in every code page, so only the rest grows.
    if (encoding_->form == FileEncoding::Form::CodePage) {
        size += CodePageDecoder(CodePageOf(*encoding_, path_)).Growth(counts);
        RequireRoomFor(size);
    }
    measured_ = size;
    const bool utf8Form = encoding_->form == FileEncoding::Form::Utf8;
    // Line breaks are the same bytes in every East Asian code page, and are never part of a
    // character's bytes.
    const std::size_t pageBytes =
        IsMultiByteCodePage(*encoding_) ? fileSize + size - unnormalized : 0;
    return {size, HeldAsUtf8(*encoding_) || census.Valid(), utf8Form ? census.StrayBytes() : 0,
            pageBytes};
}

std::optional<std::size_t> PlainTextReader::MeasureDecoded(std::size_t& lineBreakGrowth) {
    std::size_t size = 0;
    std::size_t unnormalized = 0;
    LineBreakNormalizer normalizer;
    const bool exact = ReadText(false, [&](std::string_view text) {
        size += normalizer.Measure(text.data(), text.size());
        unnormalized += text.size();
        RequireRoomFor(size);
    });
    lineBreakGrowth = size - unnormalized;
    return exact ? std::optional(size) : std::nullopt;
}

void PlainTextReader::RequireRoomFor(std::size_t size) const {
    if (size > limit_) {
        throw EReadError(path_, Translated("Files", "larger than this machine's memory"));
    }
    if (size > kLargestText) {
        throw EReadError(
            path_, Translated("Files", "larger than the 2 GB a text may have on this system"));
    }
}

void PlainTextReader::ReadAll(const std::function<void(std::string_view text)>& consume) {
    std::string text;
    LineBreakNormalizer normalizer;
    std::size_t size = 0;
    ReadText(true, [&](std::string_view decoded) {
        text.clear();
        normalizer.Append(decoded.data(), decoded.size(), text);
        size += text.size();
        if (size > measured_) {
            throw EReadError(path_, Translated("Files", "the file changed while it was read"));
        }
        consume(text);
    });
    if (size != measured_) {
        throw EReadError(path_, Translated("Files", "the file changed while it was read"));
    }
}

bool PlainTextReader::ReadText(bool decodeCodePage,
                               const std::function<void(std::string_view text)>& consume) {
    TextDecoder decoder(encoding_, decodeCodePage, path_);
    ReadBlocks([&](const char* block, std::size_t n) { consume(decoder.Decode({block, n})); });
    if (const std::string_view last = decoder.End(); !last.empty()) {
        consume(last);
    }
    return decoder.Exact();
}

void PlainTextReader::ReadBlocks(
    const std::function<void(const char* block, std::size_t n)>& consume, std::uint64_t most) {
    if (!file_.seek(0)) {
        throw EReadError(path_, file_.errorString().toStdString());
    }
    const auto block = std::make_unique_for_overwrite<char[]>(kBlockSize);
    for (std::uint64_t read = 0; read < most;) {
        const qint64 got = file_.read(
            block.get(), static_cast<qint64>(std::min<std::uint64_t>(kBlockSize, most - read)));
        read += static_cast<std::uint64_t>(std::max<qint64>(got, 0));
        if (got < 0) {
            throw EReadError(path_, file_.errorString().toStdString());
        }
        if (got == 0) {
            return;
        }
        consume(block.get(), static_cast<std::size_t>(got));
        if (progress_) {
            progress_(static_cast<std::size_t>(got));
        }
    }
}

std::size_t PlainTextReader::FileSize() const {
    return static_cast<std::size_t>(file_.size());
}

void PlainTextReader::SetProgress(std::function<void(std::size_t bytesRead)> progress) {
    progress_ = std::move(progress);
}
