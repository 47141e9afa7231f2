#pragma once

#include "Control.h"

class QFrame;
class QLabel;
class QPushButton;

// A raised frame drawn over what lies beneath it.
class TBevel : public TControl {
public:
    explicit TBevel(QWidget* parent);
    void SetProperty(const DescriptionProperty& property, DescriptionContext& context) override;

private:
    QFrame* frame_;
};

// Text on a transparent background; unless told otherwise it takes the size of its text.
class TLabel : public TControl {
public:
    explicit TLabel(QWidget* parent);
    void SetProperty(const DescriptionProperty& property, DescriptionContext& context) override;
    void Loaded() override;
    void SetCaption(const QString& caption);
    QString Caption() const;

private:
    static void SetFont(TLabel& self, const DescriptionProperty& property, DescriptionContext&);
    void FitToText();

    QLabel* label_;
    bool autoSize_ = true;
};

// A push button; the default one is pressed by Enter anywhere in its window.
class TButton : public TControl {
public:
    explicit TButton(QWidget* parent);
    void SetProperty(const DescriptionProperty& property, DescriptionContext& context) override;
    QPushButton& Button() const { return *button_; }

private:
    void SetDefault(bool isDefault);

    QPushButton* button_;
    TNotifyEvent onClick_;
};
