#pragma once

#include "codepages/MultiBytePage.h"
#include "encodings/ByteSubstitution.h"
#include "runtime/LongWork.h"
#include "textview/TextView.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// The bytes of a text in an East Asian code page without shifts put through a byte table, carried
// out on its characters a piece at a time, so that beside the text no more than a piece of it is
// held in either form. Planned first, while the user may still cancel and nothing has changed,
// then carried out in the view. The text has to be one its bytes decode into again (see
// DecodesBackFromPage), so that the inverse table gives it back.
class PageSubstitution {
public:
    // Into `bytes`, which stay as they are until it is carried out, when a table that keeps the
    // shape of the text's bytes makes them of those. Each plan moves the progress on, raising
    // EAbort once the user cancelled, and raises Exception at a character the page lacks.
    static std::optional<PageSubstitution> Into(std::string_view text, MultiBytePage page,
                                                std::string_view bytes, WorkProgress& progress);
    // Through `table`, narrowed to the bytes the text has, when it keeps their shape.
    static std::optional<PageSubstitution> Through(std::string_view text, MultiBytePage page,
                                                   const ByteTable& table, WorkProgress& progress);

    const ByteTable& Table() const { return table_; }
    // The most bytes the text holds while it is carried out.
    std::size_t Room() const;
    // Each piece of the text, as the plan cut it, gives way to the characters of its new bytes.
    void CarryOut(TextView::Rewriting& text) const;

private:
    struct Piece {
        std::size_t textBytes;
        std::size_t pageBytes;
        std::size_t newBytes; // what the piece's new bytes decode to, with what the last left
    };
    PageSubstitution(MultiBytePage page, std::optional<std::string_view> bytes)
        : page_(page)
        , bytes_(bytes) {}
    void CarryOutGiven(TextView::Rewriting& text) const;
    void CarryOutThroughTable(TextView::Rewriting& text) const;

    MultiBytePage page_;
    // The new bytes when they are given; else they come of the text through the table.
    std::optional<std::string_view> bytes_;
    ByteTable table_{};
    std::vector<Piece> pieces_;
    std::size_t endBytes_ = 0; // what the decoder's end adds
};

// Whether the text comes back from the bytes it is written in, as a text read from them does: a
// text with bytes standing in for themselves may not, where one of them now meets a byte it pairs
// with, so it is judged by having none; an ISO-2022 text, whose shifts depend on what came
// before, is never taken to.
bool DecodesBackFromPage(std::string_view text, MultiBytePage page);
