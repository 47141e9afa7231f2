#pragma once

#include "Control.h"

#include <QString>
#include <chrono>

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
    // The one owner of what the bar shows: a message, until the next one or for as long as
    // given, and fields of their own at its right, which it then owns.
    void Say(const QString& message, std::chrono::milliseconds lasting = {});
    void AddField(QWidget* field);

private:
    QStatusBar* bar_;
};
