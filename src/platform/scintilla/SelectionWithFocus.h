#pragma once

#include <QObject>

class QsciScintillaBase;

// The selection shows only while the editor has the focus. Owned by the editor.
class SelectionWithFocus : public QObject {
public:
    explicit SelectionWithFocus(QsciScintillaBase& editor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
