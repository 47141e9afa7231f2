#pragma once

#include "descriptions/Component.h"

#include <QPointer>
#include <QWidget>

enum class TAlign { alNone, alTop, alBottom, alClient };

// A component shown as a widget. The widget belongs to its Qt parent, the window.
class TControl : public TComponent {
public:
    QWidget* Widget() const { return widget_; }
    TAlign Align() const { return align_; }
    void SetProperty(const DescriptionProperty& property, DescriptionContext& context) override;

protected:
    void AttachWidget(QWidget* widget) { widget_ = widget; }

private:
    QPointer<QWidget> widget_;
    TAlign align_ = TAlign::alNone;
};

// A control that holds other controls: aligned ones are stacked top, client, bottom; the rest
// keep the place and size their description gives them.
class TWinControl : public TControl {
public:
    void InsertChild(TComponent& child) override;
    QWidget* ChildParent() override { return Widget(); }
    void Loaded() override;

protected:
    // Space the container's own frame takes on each side.
    virtual int FrameMargin() const { return 0; }

private:
    std::vector<TControl*> controls_;
};
