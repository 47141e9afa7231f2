/*
 * Carries out byte substitutions in the view's own memory and makes them undoable. Apply stores
 * the table and gives the view its index as a token; on undo or redo the view hands the token
 * back, and the inverse or the table itself runs through SubstituteBytes.
 */
#include "SubstitutionHistory.h"

#include "TextWork.h"
#include "encodings/TextPieces.h"
#include "runtime/Guarded.h"

SubstitutionHistory::SubstitutionHistory(TextView& view, std::function<void(const ByteTable&)> made)
    : view_(view)
    , made_(std::move(made)) {
    view_.SetPerformOwnHistoryStep([this](int token, bool undo) {
        const ByteTable& table = substitutions_.at(static_cast<std::size_t>(token));
        return Guarded([this, step = undo ? Inverse(table) : table] { SubstituteBytes(step); });
    });
}

void SubstitutionHistory::Apply(const ByteTable& table) {
    // Neither an undo step nor a call of made_ comes of a table that changes nothing.
    if (IsIdentity(table)) {
        return;
    }
    // Stored first, so running out of memory here leaves the bytes untouched.
    substitutions_.push_back(table);
    try {
        SubstituteBytes(table);
    } catch (...) {
        substitutions_.pop_back();
        throw;
    }
    view_.AddOwnHistoryStep(static_cast<int>(substitutions_.size() - 1));
}

// The worker writes while the window goes on, which reads nothing of the text meanwhile.
void SubstitutionHistory::SubstituteBytes(const ByteTable& table) {
    TextView::BytesInPlace lent(view_);
    char* const bytes = lent.Bytes();
    const std::size_t n = view_.Length();
    std::size_t done = 0;
    try {
        LongWork::Run(TextWorkLabel(), [bytes, n, &table, &done](WorkProgress& progress) {
            progress.SetTotal(n);
            ForEachTextPiece(std::string_view(bytes, n), [&](std::string_view piece) {
                Substitute(bytes + done, piece.size(), table);
                // Counted before Advance, which may raise on Cancel: the piece just changed is
                // then undone too.
                done += piece.size();
                progress.Advance(piece.size());
                return true;
            });
        });
    } catch (...) {
        Substitute(bytes, done, Inverse(table));
        throw;
    }
    lent.ShowChanged();
    made_(table);
}
