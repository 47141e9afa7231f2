/*
 * Makes the list of East Asian pages from the static tables at first use and finds pages in it by
 * number. It also sizes the pieces in which a conversion writes to its output string.
 */
#include "MultiBytePage.h"

#include "MultiBytePageTables.h"

#include <algorithm>

std::span<const MultiBytePage> MultiBytePage::All() {
    static const std::vector<MultiBytePage> all = [] {
        std::vector<MultiBytePage> pages;
        for (const MultiBytePageTable& table : kMultiBytePageTables) {
            pages.push_back(MultiBytePage(table));
        }
        return pages;
    }();
    return all;
}

std::optional<MultiBytePage> MultiBytePage::Numbered(int number) {
    const auto all = All();
    const auto found = std::find_if(all.begin(), all.end(), [number](const MultiBytePage& page) {
        return page.Number() == number;
    });
    return found == all.end() ? std::nullopt : std::optional(*found);
}

int MultiBytePage::Number() const {
    return table_->number;
}

QString MultiBytePage::Name() const {
    return QString::fromLatin1(table_->name);
}

bool MultiBytePage::Stateful() const {
    return table_->form == MultiByteForm::Iso2022Jp || table_->form == MultiByteForm::Iso2022Kr;
}

// Grows the string by at least half its capacity when room is short, so many small appends do not
// each copy it. The piece returned then fits with its slack: at 3 bytes each, 300 free beyond the
// slack allow at most 100.
std::size_t PieceFitting(std::string& out, std::size_t left, std::size_t perByte) {
    const std::size_t free = out.capacity() - out.size();
    if (free < perByte * kSmallestPiece + kSlack) {
        out.reserve(std::max(out.size() + perByte * std::min(left, kPiece) + kSlack,
                             out.capacity() + out.capacity() / 2));
    }
    const std::size_t fits = (out.capacity() - out.size() - kSlack) / perByte;
    return std::min({left, kPiece, fits});
}
