#include "PageSubstitution.h"

#include "PageBytes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace {

// Small enough that a piece in either form is no large block, large enough to cost nothing.
constexpr std::size_t kPiece = std::size_t{1} << 20;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// Where the piece from `at` ends: at a character's start, so that each is encoded on its own.
std::size_t PieceEnd(std::string_view text, std::size_t at) {
    std::size_t end = std::min(text.size(), at + kPiece);
    while (end > at && end < text.size() && IsContinuation(text[end])) {
        --end;
    }
    return end;
}

// The byte values the bytes hold, each once.
class HeldBytes {
public:
    void Note(std::string_view bytes) {
        for (const char byte : bytes) {
            held_[static_cast<unsigned char>(byte)] = true;
        }
    }
    std::string Each() const {
        std::string each;
        for (int byte = 0; byte < 256; ++byte) {
            if (held_[byte]) {
                each += static_cast<char>(byte);
            }
        }
        return each;
    }

private:
    std::array<bool, 256> held_{};
};

} // namespace

std::optional<PageSubstitution> PageSubstitution::Into(std::string_view text, MultiBytePage page,
                                                       std::string_view bytes,
                                                       WorkProgress& progress) {
    PageSubstitution substitution(page, bytes);
    SubstitutionLearner learner;
    std::size_t at = 0;
    const bool learnt =
        substitution.Plan(text, progress, [&](std::string& old, std::string_view& made) {
            if (old.size() > bytes.size() - at) {
                return false;
            }
            made = bytes.substr(at, old.size());
            at += old.size();
            return learner.Learn(old, made);
        });
    const std::optional<ByteTable> table = learner.Table();
    if (!learnt || at != bytes.size() || !table) {
        return std::nullopt;
    }
    substitution.table_ = *table;
    return substitution;
}

std::optional<PageSubstitution> PageSubstitution::Through(std::string_view text, MultiBytePage page,
                                                          const ByteTable& table,
                                                          WorkProgress& progress) {
    PageSubstitution substitution(page, std::nullopt);
    HeldBytes held;
    substitution.Plan(text, progress, [&](std::string& old, std::string_view& made) {
        held.Note(old);
        Substitute(old.data(), old.size(), table);
        made = old;
        return true;
    });
    const std::string each = held.Each();
    if (!KeepsShapeOf(table, each)) {
        return std::nullopt;
    }
    substitution.table_ = NarrowedTo(table, each);
    return substitution;
}

template <typename Substitute>
bool PageSubstitution::Plan(std::string_view text, WorkProgress& progress, Substitute substitute) {
    MultiBytePageEncoder encoder(page_);
    MultiBytePageDecoder decoder(page_);
    std::string bytes;
    std::string decoded;
    progress.SetTotal(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = PieceEnd(text, at);
        bytes.clear();
        encoder.Append(text.substr(at, end - at), bytes);
        RequireNoFault(encoder, page_);
        const std::size_t pageBytes = bytes.size();
        std::string_view made;
        if (!substitute(bytes, made)) {
            return false;
        }
        decoded.clear();
        decoder.Append(made, decoded);
        pieces_.push_back({end - at, pageBytes, decoded.size()});
        progress.Advance(end - at);
        at = end;
    }
    decoded.clear();
    decoder.End(decoded);
    endBytes_ = decoded.size();
    return true;
}

std::size_t PageSubstitution::Room() const {
    std::size_t length = 0;
    for (const Piece& piece : pieces_) {
        length += piece.textBytes;
    }
    std::size_t most = length;
    for (const Piece& piece : pieces_) {
        length = length - piece.textBytes + piece.newBytes;
        most = std::max(most, length);
    }
    return std::max(most, length + endBytes_);
}

void PageSubstitution::CarryOut(TextView::Rewriting& text) const {
    MultiBytePageEncoder encoder(page_);
    MultiBytePageDecoder decoder(page_);
    std::string bytes;
    std::string decoded;
    std::size_t at = 0;
    std::size_t pageAt = 0;
    for (const Piece& piece : pieces_) {
        std::string_view made;
        if (bytes_) {
            made = bytes_->substr(pageAt, piece.pageBytes);
        } else {
            bytes.clear();
            encoder.Append(text.Bytes(at, piece.textBytes), bytes);
            Substitute(bytes.data(), bytes.size(), table_);
            made = bytes;
        }
        decoded.clear();
        decoder.Append(made, decoded);
        text.Replace(at, piece.textBytes, decoded);
        at += decoded.size();
        pageAt += piece.pageBytes;
    }
    decoded.clear();
    decoder.End(decoded);
    text.Replace(at, 0, decoded);
}

// Only a stand-in can meet a byte it pairs with: every other character's bytes are a whole
// sequence whose first byte tells its length. Stand-ins from U+F780 on are EF 9E 80 to EF 9F BF.
bool DecodesBackFromPage(std::string_view text, MultiBytePage page) {
    if (page.Stateful()) {
        return false;
    }
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    while ((at = static_cast<const char*>(std::memchr(at, '\xEF', end - at))) != nullptr) {
        if (end - at > 1 && (at[1] == '\x9E' || at[1] == '\x9F')) {
            return false;
        }
        ++at;
    }
    return true;
}
