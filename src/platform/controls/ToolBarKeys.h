#pragma once

#include <QObject>
#include <QPointer>

class QToolBar;
class QToolButton;
class QWidget;

// Keyboard reach for a toolbar whose buttons a click does not focus: F6 moves the focus from
// wherever it is in the window to the first button and back again; Left, Right, Home and End
// move between the buttons, Space presses one, Escape goes back. Owned by the bar.
class ToolBarKeys : public QObject {
public:
    explicit ToolBarKeys(QToolBar& bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Toggle();
    void Leave();
    QList<QToolButton*> Buttons() const;

    QToolBar& bar_;
    QPointer<QWidget> cameFrom_;
};
