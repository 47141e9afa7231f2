#pragma once

#include "Control.h"

#include <string>

class QFrame;
class QStatusBar;

// A container with a raised inner and a lowered outer bevel.
class TPanel : public TWinControl {
public:
    explicit TPanel(QWidget* parent);
    void SetProperty(const DescriptionProperty& property, DescriptionContext& context) override;

protected:
    int FrameMargin() const override;

private:
    static void SetBevel(TPanel& self, const DescriptionProperty& property, DescriptionContext&);

    QFrame* frame_;
};

// The bar along the window's bottom edge, with a size grip.
class TStatusBar : public TControl {
public:
    explicit TStatusBar(QWidget* parent);
    void SetProperty(const DescriptionProperty& property, DescriptionContext& context) override;
    // Shows the words until the next message.
    void SetSimpleText(const std::string& text);

private:
    QStatusBar* bar_;
};
