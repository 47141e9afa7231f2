#pragma once

#include "PageSubstitution.h"
#include "codepages/MultiBytePage.h"
#include "encodings/ByteSubstitution.h"
#include "textview/TextView.h"

#include <functional>
#include <optional>
#include <vector>

// Substitutions of the bytes of the text, or of some parts of it, made where the bytes are, as
// steps of the view's undo history: each step costs its table and its parts, whatever the
// text's size. The bytes may also be those of the text in an East Asian code page.
class SubstitutionHistory {
public:
    // `made` is told of every substitution carried out, by undo and redo too, with its parts
    // (none: the whole text), and whether it was of the bytes in a code page.
    using Made =
        std::function<void(const ByteTable&, const std::vector<TextRange>& parts, bool inPage)>;
    SubstitutionHistory(TextView& view, Made made);
    // One undo step, over the parts given, or the whole text when none are. Raises EAbort when
    // the user cancels, the text as it was.
    void Apply(const ByteTable& table, std::vector<TextRange> parts = {});
    // The whole text's bytes in the code page, as planned, as one undo step. Raises
    // std::bad_alloc, the text as it was, when memory runs out.
    void ApplyInPage(MultiBytePage page, const PageSubstitution& substitution);
    // The same through a table; false, the text as it was, when the table does not keep the
    // shape of the text's bytes in the page.
    bool ApplyInPage(MultiBytePage page, const ByteTable& table);
    // The view's undo history starts afresh.
    void Clear() { steps_.clear(); }

private:
    struct Step {
        ByteTable table;
        std::vector<TextRange> parts;
        std::optional<MultiBytePage> page;
    };
    void Push(Step step, const std::function<void()>& carryOut);
    // Puts back what it changed when the user cancels.
    void SubstituteBytes(const ByteTable& table, const std::vector<TextRange>& parts);
    std::optional<PageSubstitution> PlannedThrough(MultiBytePage page, const ByteTable& table);
    void CarryOut(const PageSubstitution& substitution);

    TextView& view_;
    Made made_;
    // The substitutions in the view's undo history, by their tokens there.
    std::vector<Step> steps_;
};
