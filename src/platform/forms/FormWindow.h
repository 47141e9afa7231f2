#pragma once

#include <QMainWindow>
#include <functional>

// The top-level widget of a window; tells its form when the user closes it.
class FormWindow : public QMainWindow {
public:
    explicit FormWindow(std::function<void()> onClose);

    // A small window beside the main one, such as the About window: Escape closes it, and
    // assistive technology knows it as a dialog.
    void BecomeDialog();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> onClose_;
};
