#pragma once

#include "encodings/ByteSubstitution.h"
#include "textview/TextView.h"

#include <functional>
#include <vector>

// Substitutions of every byte of the text, made where the bytes are, as steps of the view's
// undo history: each step costs its table, whatever the text's size.
class SubstitutionHistory {
public:
    // `made` is told of every substitution carried out, by undo and redo too.
    SubstitutionHistory(TextView& view, std::function<void(const ByteTable&)> made);
    // One undo step. Raises EAbort when the user cancels, the text as it was.
    void Apply(const ByteTable& table);
    // The view's undo history starts afresh.
    void Clear() { substitutions_.clear(); }

private:
    // Puts back what it changed when the user cancels.
    void SubstituteBytes(const ByteTable& table);

    TextView& view_;
    std::function<void(const ByteTable&)> made_;
    // The substitutions in the view's undo history, by their tokens there.
    std::vector<ByteTable> substitutions_;
};
