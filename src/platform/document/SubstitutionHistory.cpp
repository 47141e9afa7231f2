/*
 * Runs byte tables over the text where it stands and keeps what each one needs to be run again or
 * taken back. A step's index in `steps_` is the token the view's undo history holds, so the list
 * and that history have to be cleared together. First use, undo and redo share two routes: one
 * writes the lent bytes on a worker, the other plans through a code page and then rewrites. Both
 * end by calling `made_`.
 */
#include "SubstitutionHistory.h"

#include "TextWork.h"
#include "encodings/TextPieces.h"
#include "runtime/Guarded.h"

#include <algorithm>

namespace {

// What a step changes: its parts, or the whole text.
std::vector<TextRange> StretchesOf(const std::vector<TextRange>& parts, std::size_t length) {
    return parts.empty() ? std::vector<TextRange>{{0, length}} : parts;
}

std::size_t BytesIn(const std::vector<TextRange>& stretches) {
    std::size_t bytes = 0;
    for (const TextRange& stretch : stretches) {
        bytes += stretch.to - stretch.from;
    }
    return bytes;
}

// Runs over the first `count` bytes of the stretches, in their order.
template <typename Run>
void ForFirstBytes(const std::vector<TextRange>& stretches, std::size_t count, Run run) {
    for (const TextRange& stretch : stretches) {
        // With stretches 0 to 4 and 10 to 14 and a count of 6, this runs over 4 bytes at 0, then 2
        // at 10. Stretches after the count is used up get a run of 0 bytes.
        const std::size_t n = std::min(count, stretch.to - stretch.from);
        run(stretch.from, n);
        count -= n;
    }
}

} // namespace

SubstitutionHistory::SubstitutionHistory(TextView& view, Made made)
    : view_(view)
    , made_(std::move(made)) {
    view_.SetPerformOwnHistoryStep([this](int token, bool undo) {
        const Step& step = steps_.at(static_cast<std::size_t>(token));
        return Guarded([this, &step, table = undo ? Inverse(step.table) : step.table] {
            if (step.page) {
                // Its own step's table was made on the very text it now meets again, so it fits.
                CarryOut(PlannedThrough(*step.page, table).value());
            } else {
                // Substituting in place moves no byte, so the ranges recorded at first still fit.
                SubstituteBytes(table, step.parts);
            }
        });
    });
}

void SubstitutionHistory::Apply(const ByteTable& table, std::vector<TextRange> parts) {
    // No step is recorded and `made_` is not told, so the text does not count as changed.
    if (IsIdentity(table)) {
        return;
    }
    Push({table, std::move(parts), std::nullopt},
         [this] { SubstituteBytes(steps_.back().table, steps_.back().parts); });
}

void SubstitutionHistory::ApplyInPage(MultiBytePage page, const PageSubstitution& substitution) {
    if (IsIdentity(substitution.Table())) {
        return;
    }
    Push({substitution.Table(), {}, page}, [this, &substitution] { CarryOut(substitution); });
}

void SubstitutionHistory::Push(Step step, const std::function<void()>& carryOut) {
    // The step goes in first because the work may read it from `steps_.back()`. On failure it
    // comes out again, and the view learns of it only after success, so tokens and indices stay in
    // line.
    steps_.push_back(std::move(step));
    try {
        carryOut();
    } catch (...) {
        steps_.pop_back();
        throw;
    }
    view_.AddOwnHistoryStep(static_cast<int>(steps_.size() - 1));
}

bool SubstitutionHistory::ApplyInPage(MultiBytePage page, const ByteTable& table) {
    // A Cancel while planning leaves the text untouched. A plan whose table is the identity still
    // returns true, though no step is made.
    const std::optional<PageSubstitution> substitution = PlannedThrough(page, table);
    if (substitution) {
        ApplyInPage(page, *substitution);
    }
    return substitution.has_value();
}

std::optional<PageSubstitution> SubstitutionHistory::PlannedThrough(MultiBytePage page,
                                                                    const ByteTable& table) {
    const std::string_view text = view_.Text();
    std::optional<PageSubstitution> substitution;
    LongWork::Run(TextWorkLabel(), [text, page, &table, &substitution](WorkProgress& progress) {
        substitution = PageSubstitution::Through(text, page, table, progress);
    });
    return substitution;
}

void SubstitutionHistory::CarryOut(const PageSubstitution& substitution) {
    // Room is the peak, not the final size: two pieces of 5 bytes that become 8 and 2 go from 10
    // to 13 and back to 10, so 13 is asked for.
    view_.Rewrite(substitution.Room(),
                  [&substitution](TextView::Rewriting& text) { substitution.CarryOut(text); });
    made_(substitution.Table(), {}, true);
}

// The worker writes while the window goes on, which reads nothing of the text meanwhile.
void SubstitutionHistory::SubstituteBytes(const ByteTable& table,
                                          const std::vector<TextRange>& parts) {
    TextView::BytesInPlace lent(view_);
    char* const bytes = lent.Bytes();
    const std::vector<TextRange> stretches = StretchesOf(parts, view_.Length());
    std::size_t done = 0;
    try {
        LongWork::Run(TextWorkLabel(), [bytes, &stretches, &table, &done](WorkProgress& progress) {
            progress.SetTotal(BytesIn(stretches));
            for (const TextRange& stretch : stretches) {
                const std::string_view text(bytes + stretch.from, stretch.to - stretch.from);
                ForEachTextPiece(text, [&](std::string_view piece) {
                    // The piece is a read-only view into the lent bytes; its offset gives the
                    // writable pointer to the same place.
                    Substitute(bytes + (piece.data() - bytes), piece.size(), table);
                    // Counted before Advance, which may raise: the piece just changed must be
                    // among those put back.
                    done += piece.size();
                    progress.Advance(piece.size());
                    return true;
                });
            }
        });
    } catch (...) {
        // `done` counts bytes in stretch order, so the inverse table meets just the bytes already
        // changed.
        ForFirstBytes(stretches, done,
                      [bytes, back = Inverse(table)](std::size_t from, std::size_t n) {
                          Substitute(bytes + from, n, back);
                      });
        throw;
    }
    lent.ShowChanged();
    made_(table, parts, false);
}
