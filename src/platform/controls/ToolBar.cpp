#include "ToolBar.h"

#include "Actions.h"
#include "ImageList.h"
#include "ToolBarKeys.h"

#include <QCoreApplication>
#include <QToolBar>
#include <QToolButton>

TToolBar::TToolBar(QWidget* parent)
    : bar_(new QToolBar(parent)) // owned by the window
{
    AttachWidget(bar_);
    bar_->setMovable(false);
    bar_->setFloatable(false);
    bar_->setIconSize(QSize(16, 16));
    bar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bar_->setContentsMargins(0, 0, 0, 0);
    // A border line along the bottom edge only.
    bar_->setStyleSheet(QStringLiteral("QToolBar { border: none; border-bottom: 1px solid "
                                       "palette(mid); padding: 0; spacing: 0; }"));
    bar_->setAccessibleName(QCoreApplication::translate("Controls", "Toolbar"));
    // The bar's own button for what does not fit, shown only then.
    if (auto* more = bar_->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"))) {
        more->setAccessibleName(QCoreApplication::translate("Controls", "More buttons"));
    }
}

void TToolBar::InsertChild(TComponent& child) {
    auto* button = dynamic_cast<TToolButton*>(&child);
    if (button == nullptr) {
        TControl::InsertChild(child);
        return;
    }
    buttons_.push_back(button);
}

void TToolBar::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    static const PropertyTable<TToolBar> properties = {
        {"Images",
         [](auto& self, const auto& property, auto& context) {
             self.images_ = &ReferenceTo<TImageList>(context, property);
         }},
        {"ButtonWidth",
         [](auto& self, const auto& property, auto&) {
             self.buttonWidth_ = IntValue(property);
         }},
        {"ButtonHeight",
         [](auto& self, const auto& property, auto&) {
             self.bar_->setFixedHeight(IntValue(property) + 1);
         }},
    };
    if (!properties.Apply(*this, property, context)) {
        TControl::SetProperty(property, context);
    }
}

void TToolBar::Loaded() {
    for (TToolButton* button : buttons_) {
        button->AddTo(*bar_, images_, buttonWidth_);
    }
    new ToolBarKeys(*bar_); // owned by the bar
}

TToolButton::Style TToolButton::StyleValue(const DescriptionProperty& property) {
    const std::string& style = IdentifierValue(property);
    if (style == "tbsButton") {
        return Style::Button;
    }
    if (style == "tbsCheck") {
        return Style::Check;
    }
    if (style == "tbsDivider") {
        return Style::Divider;
    }
    BadValue(property);
}

// A click leaves the focus where it was; the keyboard reaches the buttons through the bar. A
// check button runs its action on every change of its state, however it came (mouse, keyboard,
// an assistive technology's toggle), except one made by SetDown.
TToolButton::TToolButton(QWidget* parent)
    : button_(new QToolButton(parent)) // owned by the window, then by the bar
{
    button_->setAutoRaise(true);
    button_->setFocusPolicy(Qt::TabFocus);
    QObject::connect(button_, &QToolButton::clicked, [this] {
        if (!button_->isCheckable()) {
            Run();
        }
    });
    QObject::connect(button_, &QToolButton::toggled, [this] {
        if (!settingDown_) {
            Run();
        }
    });
}

void TToolButton::Run() {
    if (linked_ != nullptr) {
        linked_->Execute();
    }
}

void TToolButton::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    static const PropertyTable<TToolButton> properties = {
        {"Action",
         [](auto& self, const auto& property, auto& context) {
             self.linked_ = &ReferenceTo<TAction>(context, property);
         }},
        {"Hint",
         [](auto& self, const auto& property, auto& context) {
             // A screen reader names the button by its hint.
             self.button_->setToolTip(TextValue(property, context));
             self.button_->setAccessibleName(self.button_->toolTip());
         }},
        {"AccessibleName",
         [](auto& self, const auto& property, auto& context) {
             self.button_->setAccessibleName(TextValue(property, context));
         }},
        {"ImageIndex",
         [](auto& self, const auto& property, auto&) {
             self.imageIndex_ = IntValue(property);
         }},
        {"Width",
         [](auto& self, const auto& property, auto&) {
             self.dividerWidth_ = IntValue(property);
         }},
        {"Style",
         [](auto& self, const auto& property, auto&) {
             self.style_ = StyleValue(property);
             self.button_->setCheckable(self.style_ == Style::Check);
         }},
    };
    if (!properties.Apply(*this, property, context)) {
        TComponent::SetProperty(property, context);
    }
}

bool TToolButton::Down() const {
    return button_->isChecked();
}

void TToolButton::SetDown(bool down) {
    settingDown_ = true;
    button_->setChecked(down);
    settingDown_ = false;
}

void TToolButton::AddTo(QToolBar& bar, const TImageList* images, int buttonWidth) {
    if (style_ == Style::Divider) {
        // A separator, which assistive technology knows as such, in place of a button.
        bar.widgetForAction(bar.addSeparator())->setFixedWidth(dividerWidth_);
        delete button_;
        return;
    }
    if (imageIndex_ < 0 && linked_ != nullptr) {
        imageIndex_ = linked_->ImageIndex();
    }
    if (images != nullptr) {
        button_->setIcon(images->Icon(imageIndex_));
    }
    button_->setFixedWidth(buttonWidth);
    bar.addWidget(button_);
}
