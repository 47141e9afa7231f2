#include "PageSubstitution.h"

#include "PageBytes.h"
#include "PiecesAhead.h"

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

// Where each piece ends: at a character's start, so that each is encoded on its own.
std::vector<std::size_t> PieceEnds(std::string_view text) {
    std::vector<std::size_t> ends;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = std::min(text.size(), at + kPiece);
        while (end > at + 1 && end < text.size() && IsContinuation(text[end])) {
            --end;
        }
        ends.push_back(end);
        at = end;
    }
    return ends;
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

// The text is encoded and compared with the bytes on a thread of its own, while the bytes
// compared already are measured as what they decode to.
std::optional<PageSubstitution> PageSubstitution::Into(std::string_view text, MultiBytePage page,
                                                       std::string_view bytes,
                                                       WorkProgress& progress) {
    PageSubstitution substitution(page, bytes);
    const std::vector<std::size_t> ends = PieceEnds(text);
    MultiBytePageEncoder encoder(page);
    SubstitutionLearner learner;
    std::string old;
    std::size_t compared = 0;
    MultiBytePageDecoder decoder(page);
    std::string decoded;
    std::size_t measured = 0;
    progress.SetTotal(text.size());
    const bool learnt = InPiecesAhead<std::size_t>(
        ends.size(),
        [&](std::size_t k) -> std::optional<std::size_t> {
            const std::size_t from = k == 0 ? 0 : ends[k - 1];
            old.clear();
            encoder.Append(text.substr(from, ends[k] - from), old);
            RequireNoFault(encoder, page);
            if (old.size() > bytes.size() - compared ||
                !learner.Learn(old, bytes.substr(compared, old.size()))) {
                return std::nullopt;
            }
            compared += old.size();
            progress.Advance(ends[k] - from);
            return old.size();
        },
        [&](std::size_t k, std::size_t pageBytes) {
            decoded.clear();
            decoder.Append(bytes.substr(measured, pageBytes), decoded);
            measured += pageBytes;
            substitution.pieces_.push_back(
                {ends[k] - (k == 0 ? 0 : ends[k - 1]), pageBytes, decoded.size()});
        });
    const std::optional<ByteTable> table = learner.Table();
    if (!learnt || compared != bytes.size() || !table) {
        return std::nullopt;
    }
    decoded.clear();
    decoder.End(decoded);
    substitution.endBytes_ = decoded.size();
    substitution.table_ = *table;
    return substitution;
}

std::optional<PageSubstitution> PageSubstitution::Through(std::string_view text, MultiBytePage page,
                                                          const ByteTable& table,
                                                          WorkProgress& progress) {
    PageSubstitution substitution(page, std::nullopt);
    MultiBytePageEncoder encoder(page);
    MultiBytePageDecoder decoder(page);
    HeldBytes held;
    std::string bytes;
    std::string decoded;
    progress.SetTotal(text.size());
    std::size_t from = 0;
    for (const std::size_t end : PieceEnds(text)) {
        bytes.clear();
        encoder.Append(text.substr(from, end - from), bytes);
        RequireNoFault(encoder, page);
        held.Note(bytes);
        Substitute(bytes.data(), bytes.size(), table);
        decoded.clear();
        decoder.Append(bytes, decoded);
        substitution.pieces_.push_back({end - from, bytes.size(), decoded.size()});
        progress.Advance(end - from);
        from = end;
    }
    decoded.clear();
    decoder.End(decoded);
    substitution.endBytes_ = decoded.size();
    const std::string each = held.Each();
    if (!KeepsShapeOf(table, each)) {
        return std::nullopt;
    }
    substitution.table_ = NarrowedTo(table, each);
    return substitution;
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
    if (bytes_) {
        CarryOutGiven(text);
    } else {
        CarryOutThroughTable(text);
    }
}

// The given bytes are decoded on a thread of their own while what they decoded to already takes
// its place.
void PageSubstitution::CarryOutGiven(TextView::Rewriting& text) const {
    MultiBytePageDecoder decoder(page_);
    std::size_t pageAt = 0;
    std::size_t at = 0;
    InPiecesAhead<std::string>(
        pieces_.size() + 1,
        [&](std::size_t k) {
            std::string decoded;
            if (k < pieces_.size()) {
                decoder.Append(bytes_->substr(pageAt, pieces_[k].pageBytes), decoded);
                pageAt += pieces_[k].pageBytes;
            } else {
                decoder.End(decoded);
            }
            return std::optional(std::move(decoded));
        },
        [&](std::size_t k, const std::string& decoded) {
            text.Replace(at, k < pieces_.size() ? pieces_[k].textBytes : 0, decoded);
            at += decoded.size();
        });
}

// Each piece's bytes come of the old one, read where it now is.
void PageSubstitution::CarryOutThroughTable(TextView::Rewriting& text) const {
    MultiBytePageEncoder encoder(page_);
    MultiBytePageDecoder decoder(page_);
    std::string bytes;
    std::string decoded;
    std::size_t at = 0;
    for (const Piece& piece : pieces_) {
        bytes.clear();
        encoder.Append(text.Bytes(at, piece.textBytes), bytes);
        Substitute(bytes.data(), bytes.size(), table_);
        decoded.clear();
        decoder.Append(bytes, decoded);
        text.Replace(at, piece.textBytes, decoded);
        at += decoded.size();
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
