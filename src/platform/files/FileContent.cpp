#include "FileContent.h"

#include "codepages/CodePage.h"
#include "codepages/MultiBytePage.h"
#include "encodings/TextPieces.h"
#include "encodings/Utf16.h"
#include "encodings/Utf32.h"
#include "encodings/Utf8.h"
#include "errors/Exceptions.h"
#include "errors/Translated.h"

#include <QString>
#include <memory>
#include <optional>
#include <type_traits>

namespace {

// The text's UTF-8 in the file's encoding, a piece at a time. Raises EWriteError once the
// encoding is known not to hold the text.
class PieceEncoder {
public:
    virtual ~PieceEncoder() = default;
    virtual void Append(std::string_view utf8, std::string& out) = 0;
    // What closes the text: ISO-2022's shift back, nothing elsewhere.
    virtual void End(std::string& out) = 0;
    // Looks for what the encoding cannot hold, writing nothing: the encoded bytes go into a
    // scratch a chunk at a time, to keep it small.
    void Check(std::string_view utf8) {
        constexpr std::size_t kChunk = 1 << 20;
        for (std::size_t at = 0; at < utf8.size(); at += kChunk) {
            scratch_.clear();
            Append(utf8.substr(at, kChunk), scratch_);
        }
    }
    void CheckEnd() {
        scratch_.clear();
        End(scratch_);
    }

private:
    std::string scratch_;
};

// Bytes that are not UTF-8 are no character, and UTF-16 and UTF-32 hold only characters and the
// units that were none when the file was read.
template <typename Encoder> class UnitsPieceEncoder final : public PieceEncoder {
public:
    UnitsPieceEncoder(const std::string& path, ByteOrder order, const char* refusal)
        : path_(path)
        , encoder_(order)
        , refusal_(refusal) {}

    void Append(std::string_view utf8, std::string& out) override {
        encoder_.Append(utf8, out);
        RequireNoFault();
    }
    void End(std::string&) override {
        encoder_.End();
        RequireNoFault();
    }

private:
    void RequireNoFault() const {
        if (encoder_.Faulted()) {
            throw EWriteError(path_, Translated("Files", refusal_));
        }
    }

    const std::string& path_;
    Encoder encoder_;
    const char* refusal_;
};

// A code page holds only its own characters.
template <typename Page, typename Encoder> class CodePagePieceEncoder final : public PieceEncoder {
public:
    CodePagePieceEncoder(const std::string& path, Page page)
        : path_(path)
        , page_(page)
        , encoder_(page) {}

    void Append(std::string_view utf8, std::string& out) override {
        encoder_.Append(utf8, out);
        RequireNoFault();
    }
    void End(std::string& out) override {
        if constexpr (std::is_same_v<Encoder, MultiBytePageEncoder>) {
            encoder_.End(out);
        } else {
            encoder_.End();
        }
        RequireNoFault();
    }

private:
    void RequireNoFault() const {
        if (const auto c = encoder_.Fault()) {
            throw EWriteError(path_,
                              FilledIn(Translated("Files", "the file is %1, which has no %2"),
                                       {page_.Name().toStdString(),
                                        Quoted(QString::fromUcs4(&*c, 1)).toStdString()}));
        }
    }

    const std::string& path_;
    Page page_;
    Encoder encoder_;
};

// None where the text's bytes are the file's.
std::unique_ptr<PieceEncoder> EncoderOf(const std::string& path, FileEncoding encoding) {
    // Each marked for translation here, and said in UnitsPieceEncoder.
    if (IsUtf16(encoding)) {
        return std::make_unique<UnitsPieceEncoder<Utf16Encoder>>(
            path, UnitOrder(encoding),
            QT_TRANSLATE_NOOP("Files", "the file is UTF-16, which holds characters only, and the "
                                       "text has bytes that are not UTF-8 characters"));
    }
    if (IsUtf32(encoding)) {
        return std::make_unique<UnitsPieceEncoder<Utf32Encoder>>(
            path, UnitOrder(encoding),
            QT_TRANSLATE_NOOP("Files", "the file is UTF-32, which holds characters only, and the "
                                       "text has bytes that are not UTF-8 characters"));
    }
    if (IsMultiByteCodePage(encoding)) {
        if (const auto page = MultiBytePage::Numbered(encoding.codePage)) {
            return std::make_unique<CodePagePieceEncoder<MultiBytePage, MultiBytePageEncoder>>(
                path, *page);
        }
    }
    const auto page = encoding.form == FileEncoding::Form::CodePage
                          ? CodePage::Numbered(encoding.codePage)
                          : std::nullopt;
    return page ? std::make_unique<CodePagePieceEncoder<CodePage, CodePageEncoder>>(path, *page)
                : nullptr;
}

// A megabyte at a time, so the encoded copy stays small.
bool WriteEncoded(std::string_view piece, PieceEncoder& encoder, std::string& encoded,
                  const std::function<bool(std::string_view piece)>& write) {
    constexpr std::size_t kChunk = 1 << 20;
    // A piece of 2.5 MiB goes out as chunks of 1, 1 and 0.5 MiB; an empty piece writes nothing.
    for (std::size_t at = 0; at < piece.size(); at += kChunk) {
        encoded.clear();
        encoder.Append(piece.substr(at, kChunk), encoded);
        if (!write(encoded)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool FileContent::WriteInPieces(const std::function<bool(std::string_view piece)>& write) const {
    if (!write(ByteOrderMark(encoding_))) {
        return false;
    }
    const std::unique_ptr<PieceEncoder> encoder = EncoderOf(path_, encoding_);
    std::string encoded;
    const bool written = ForEachTextPiece(text_, [&](std::string_view piece) {
        if (!(encoder ? WriteEncoded(piece, *encoder, encoded, write) : write(piece))) {
            return false;
        }
        if (progress_.written) {
            progress_.written(piece.size());
        }
        return true;
    });
    if (written && encoder) {
        encoded.clear();
        encoder->End(encoded);
        return write(encoded);
    }
    return written;
}

void FileContent::RequireEncodable() const {
    const std::unique_ptr<PieceEncoder> encoder = EncoderOf(path_, encoding_);
    if (!encoder) {
        return;
    }
    ForEachTextPiece(text_, [&encoder](std::string_view piece) {
        encoder->Check(piece);
        return true;
    });
    encoder->CheckEnd();
}

bool WriteAll(QFileDevice& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const qint64 written = file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        // Zero counts as failure too: nothing would be removed from bytes and the loop would never
        // end.
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}
