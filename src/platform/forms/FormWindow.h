#pragma once

#include <QMainWindow>
#include <functional>

// The top-level widget of a window; tells its form when the user closes it.
class FormWindow : public QMainWindow {
public:
    explicit FormWindow(std::function<void()> onClose);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> onClose_;
};
