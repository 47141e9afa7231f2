#pragma once

#include <functional>

class QInputMethodEvent;
class QsciScintillaBase;

// Text from an input method: a compose key, IBus, an emoji picker. QScintilla turns committed
// text the document cannot hold into '?' and keeps positions in int; the committed text goes in
// here as typed text does, at the selection, by positions in full (the editor refuses what the
// text cannot hold before). The text being composed is shown by QScintilla, as it would be
// shown, while the caret lies where QScintilla's positions reach; past 2 GB it is not shown,
// and what is committed still lands.
class Composition {
public:
    // `shown` hands an event to QScintilla's own handling of input methods.
    Composition(QsciScintillaBase& editor, std::function<void(QInputMethodEvent*)> shown);
    void Take(QInputMethodEvent& event);
    // Takes away the text being composed, if any is shown.
    void End();

private:
    QsciScintillaBase& editor_;
    std::function<void(QInputMethodEvent*)> shown_;
    bool showing_ = false;
};
