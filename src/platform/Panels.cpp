/*
 * Wraps a Qt frame and a Qt status bar as components of a window description; each handles its own
 * properties and passes the others to its base class.
 */
#include "Panels.h"

#include <QFrame>
#include <QStatusBar>

TPanel::TPanel(QWidget* parent)
    : frame_(new QFrame(parent)) // owned by the window
{
    AttachWidget(frame_);
}

void TPanel::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    if (property.name == "BevelInner" || property.name == "BevelOuter") {
        // The two bevels together draw as one raised panel frame.
        const std::string& bevel = IdentifierValue(property);
        // Either property gives the same frame, so their order does not matter and one is enough.
        if (bevel != "bvRaised" && bevel != "bvLowered") {
            BadValue(property);
        }
        frame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame_->setLineWidth(1);
        frame_->setMidLineWidth(0);
    } else {
        TWinControl::SetProperty(property, context);
    }
}

// The bevelled frame is 1 pixel wide; a panel given no bevel has no frame and returns 0.
int TPanel::FrameMargin() const {
    return frame_->frameWidth();
}

TStatusBar::TStatusBar(QWidget* parent)
    : bar_(new QStatusBar(parent)) // owned by the window
{
    AttachWidget(bar_);
}

void TStatusBar::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    if (property.name == "SizeGrip") {
        bar_->setSizeGripEnabled(BooleanValue(property));
    } else if (property.name == "Height") {
        // Fixed, so that the bar keeps this height whatever its contents ask for.
        bar_->setFixedHeight(IntValue(property));
    } else {
        TControl::SetProperty(property, context);
    }
}
