#pragma once

#include <QObject>
#include <functional>
#include <optional>

class QsciScintillaBase;

// Changes made in place, outside Scintilla, as steps of its undo history by their maker's
// tokens. Scintilla tells of such a step while it is inside its undo or redo; the step's work
// waits until that is over (PerformNoted), so that nothing runs inside Scintilla's undo. Needs
// Scintilla's notices of container steps. Owned by the editor.
class HistorySteps : public QObject {
public:
    explicit HistorySteps(QsciScintillaBase& editor);
    void Add(int token);
    // As TextView::SetPerformOwnHistoryStep promises.
    void SetPerform(std::function<bool(int token, bool undo)> perform) {
        perform_ = std::move(perform);
    }
    // Carries out the step the last undo or redo reached, if any.
    void PerformNoted();

private:
    void Note(int type, int token);

    struct Step {
        int token;
        bool undo;
    };

    QsciScintillaBase& editor_;
    std::function<bool(int token, bool undo)> perform_;
    std::optional<Step> noted_;
    bool retracing_ = false;
};
