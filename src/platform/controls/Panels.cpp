/*
 * Wraps a Qt frame and a Qt status bar as controls that a window description can set up. Each
 * constructor creates its widget and attaches it, and the property setters then act on that
 * widget. Names missing from a class's own table go on to its base class.
 */
#include "Panels.h"

#include <QFrame>
#include <QStatusBar>

TPanel::TPanel(QWidget* parent)
    : frame_(new QFrame(parent)) // owned by the window
{
    AttachWidget(frame_);
}

// The two bevels together draw as one raised panel frame.
void TPanel::SetBevel(TPanel& self, const DescriptionProperty& property, DescriptionContext&) {
    const std::string& bevel = IdentifierValue(property);
    // Any other identifier, bvNone included, raises an error before the frame is touched.
    if (bevel != "bvRaised" && bevel != "bvLowered") {
        BadValue(property);
    }
    // Both bevel properties end here with the same values, so one or both, in either order, give
    // the same frame.
    self.frame_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    self.frame_->setLineWidth(1);
    self.frame_->setMidLineWidth(0);
}

void TPanel::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    static const PropertyTable<TPanel> properties = {
        {"BevelInner", SetBevel},
        {"BevelOuter", SetBevel},
    };
    if (!properties.Apply(*this, property, context)) {
        TWinControl::SetProperty(property, context);
    }
}

// Follows the frame style: 1 once a bevel is set, 0 before, since a new QFrame draws no frame.
int TPanel::FrameMargin() const {
    return frame_->frameWidth();
}

TStatusBar::TStatusBar(QWidget* parent)
    : bar_(new QStatusBar(parent)) // owned by the window
{
    AttachWidget(bar_);
}

void TStatusBar::Say(const QString& message, std::chrono::milliseconds lasting) {
    // Qt takes 0, the default, as no time limit.
    bar_->showMessage(message, static_cast<int>(lasting.count()));
}

void TStatusBar::AddField(QWidget* field) {
    bar_->addPermanentWidget(field);
}

void TStatusBar::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    static const PropertyTable<TStatusBar> properties = {
        {"SizeGrip",
         [](auto& self, const auto& property, auto&) {
             self.bar_->setSizeGripEnabled(BooleanValue(property));
         }},
        {"Height",
         [](auto& self, const auto& property, auto&) {
             self.bar_->setFixedHeight(IntValue(property));
         }},
    };
    if (!properties.Apply(*this, property, context)) {
        TControl::SetProperty(property, context);
    }
}
