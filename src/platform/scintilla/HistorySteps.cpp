/*
 * Holds the latest container step Scintilla reports during an undo or redo until PerformNoted,
 * called afterwards, hands it to the perform callback.
 */
#include "HistorySteps.h"

#include <Qsci/qsciscintillabase.h>

namespace {
using Base = QsciScintillaBase;
}

HistorySteps::HistorySteps(QsciScintillaBase& editor)
    : QObject(&editor)
    , editor_(editor) {
    connect(&editor, &Base::SCN_MODIFIED, this,
            [this](int, int type, const char*, int, int, int, int, int, int token, int) {
                Note(type, token);
            });
}

void HistorySteps::Add(int token) {
    editor_.SendScintilla(Base::SCI_ADDUNDOACTION, static_cast<unsigned long>(token), 0l);
}

void HistorySteps::Note(int type, int token) {
    if ((type & Base::SC_MOD_CONTAINER) != 0 && !retracing_) {
        noted_ = Step{token, (type & Base::SC_PERFORMED_UNDO) != 0};
    }
}

void HistorySteps::PerformNoted() {
    if (!noted_) {
        return;
    }
    const Step step = *noted_;
    noted_.reset();
    if (!perform_ || !perform_(step.token, step.undo)) {
        // The history has already moved past the step, so a refused one, or one with no callback
        // set, is moved back by the opposite message. The flag keeps Note from noting that move as
        // a new step.
        retracing_ = true;
        editor_.SendScintilla(step.undo ? Base::SCI_REDO : Base::SCI_UNDO);
        retracing_ = false;
    }
}
