#include "scintilla/HistorySteps.h"

#include <Qsci/qsciscintillabase.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Base = QsciScintillaBase;

class HistoryStepsOfAnEditor : public testing::Test {
protected:
    struct Performed {
        int token;
        bool undo;
        bool operator==(const Performed&) const = default;
    };

    void SetUp() override {
        editor_.SendScintilla(Base::SCI_SETTEXT, std::uintptr_t{0}, "text");
        editor_.SendScintilla(Base::SCI_EMPTYUNDOBUFFER);
        steps_->SetPerform([this](int token, bool undo) {
            performed_.push_back({token, undo});
            return succeed_;
        });
    }
    bool CanUndo() { return editor_.SendScintilla(Base::SCI_CANUNDO) != 0; }
    bool CanRedo() { return editor_.SendScintilla(Base::SCI_CANREDO) != 0; }

    Base editor_;
    HistorySteps* steps_ = new HistorySteps(editor_); // owned by the editor
    std::vector<Performed> performed_;
    bool succeed_ = true;
};

// Nothing runs inside Scintilla's undo or redo; the step is carried out after, the right way.
TEST_F(HistoryStepsOfAnEditor, UndoAndRedoCarryOutTheStepAfterwardsTheRightWay) {
    steps_->Add(7);
    editor_.SendScintilla(Base::SCI_UNDO);
    EXPECT_TRUE(performed_.empty());
    steps_->PerformNoted();
    editor_.SendScintilla(Base::SCI_REDO);
    steps_->PerformNoted();
    steps_->PerformNoted();
    EXPECT_EQ(performed_, (std::vector<Performed>{{7, true}, {7, false}}));
}

// A step that could not be carried out (cancelled, say) leaves the history where it was, and
// going back is not itself taken for a step.
TEST_F(HistoryStepsOfAnEditor, AStepNotCarriedOutPutsTheHistoryBack) {
    steps_->Add(3);
    succeed_ = false;
    editor_.SendScintilla(Base::SCI_UNDO);
    steps_->PerformNoted();
    EXPECT_TRUE(CanUndo());
    EXPECT_FALSE(CanRedo());
    steps_->PerformNoted();
    EXPECT_EQ(performed_, (std::vector<Performed>{{3, true}}));
    succeed_ = true;
    editor_.SendScintilla(Base::SCI_UNDO);
    steps_->PerformNoted();
    EXPECT_FALSE(CanUndo());
    EXPECT_TRUE(CanRedo());
}

} // namespace
