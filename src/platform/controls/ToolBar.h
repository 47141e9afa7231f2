#pragma once

#include "Control.h"

#include <QPointer>
#include <QToolBar>
#include <QToolButton>

class TAction;
class TImageList;

class TToolButton;

// A row of flat picture buttons along the top of its container.
class TToolBar : public TControl {
public:
    explicit TToolBar(QWidget* parent);
    void InsertChild(TComponent& child) override;
    void SetProperty(const DescriptionProperty& property, DescriptionContext& context) override;
    void Loaded() override;

private:
    QPointer<QToolBar> bar_;
    std::vector<TToolButton*> buttons_;
    const TImageList* images_ = nullptr;
    int buttonWidth_ = 23;
};

// A push, check or divider button. A check button's pressed state flips before its action runs.
class TToolButton : public TComponent {
public:
    explicit TToolButton(QWidget* parent);
    void SetProperty(const DescriptionProperty& property, DescriptionContext& context) override;

    bool Down() const;
    void SetDown(bool down);

    // Places the button at the end of the bar, with its picture from the bar's images.
    void AddTo(QToolBar& bar, const TImageList* images, int buttonWidth);
    QToolButton* Button() const { return button_; }

private:
    enum class Style { Button, Check, Divider };
    void Run();
    static Style StyleValue(const DescriptionProperty& property);

    QPointer<QToolButton> button_;
    Style style_ = Style::Button;
    TAction* linked_ = nullptr;
    int imageIndex_ = -1;
    int dividerWidth_ = 8;
    bool settingDown_ = false;
};
