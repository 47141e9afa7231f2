/*
 * Assembles a toolbar in two stages. While properties and children arrive, the bar and its buttons
 * mostly just record them: the image list, the common width, the linked action, the style. Loaded
 * then places the buttons in the order they were inserted, because AddTo needs the final images
 * and width. After that a click on a button runs the action linked to it, if there is one.
 */
#include "ToolBar.h"

#include "Actions.h"
#include "ImageList.h"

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
}

void TToolBar::InsertChild(TComponent& child) {
    auto* button = dynamic_cast<TToolButton*>(&child);
    if (button == nullptr) {
        TControl::InsertChild(child);
    }
    buttons_.push_back(button);
}

void TToolBar::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    if (property.name == "Images") {
        // Kept as a pointer and read in Loaded, so the image list must still exist then.
        images_ = &context.ReferenceTo<TImageList>(property);
    } else if (property.name == "ButtonWidth") {
        buttonWidth_ = IntValue(property);
    } else if (property.name == "ButtonHeight") {
        // One pixel more than the buttons, for the border line at the bottom: a ButtonHeight of 22
        // makes the bar 23 high.
        bar_->setFixedHeight(IntValue(property) + 1);
    } else {
        TControl::SetProperty(property, context);
    }
}

void TToolBar::Loaded() {
    for (TToolButton* button : buttons_) {
        button->AddTo(*bar_, images_, buttonWidth_);
    }
}

TToolButton::TToolButton(QWidget* parent)
    : button_(new QToolButton(parent)) // owned by the window, then by the bar
{
    button_->setAutoRaise(true);
    // A click leaves the keyboard focus where it was, so the action can work on the control the
    // user was in.
    button_->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button_, &QToolButton::clicked, [this] {
        if (linked_ != nullptr) {
            linked_->Execute();
        }
    });
}

void TToolButton::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    const std::string& name = property.name;
    if (name == "Action") {
        linked_ = &context.ReferenceTo<TAction>(property);
    } else if (name == "Hint") {
        // A screen reader names the button by its hint.
        button_->setToolTip(QString::fromUtf8(StringValue(property)));
        // This overwrites an earlier AccessibleName, so a description that gives both needs
        // AccessibleName after Hint.
        button_->setAccessibleName(button_->toolTip());
    } else if (name == "AccessibleName") {
        button_->setAccessibleName(QString::fromUtf8(StringValue(property)));
    } else if (name == "ImageIndex") {
        imageIndex_ = IntValue(property);
    } else if (name == "Width") {
        // Used for dividers alone; other buttons get the bar's common width in AddTo.
        dividerWidth_ = IntValue(property);
    } else if (name == "Style") {
        const std::string& style = IdentifierValue(property);
        if (style == "tbsButton") {
            style_ = Style::Button;
        } else if (style == "tbsCheck") {
            style_ = Style::Check;
        } else if (style == "tbsDivider") {
            style_ = Style::Divider;
        } else {
            BadValue(property);
        }
        button_->setCheckable(style_ == Style::Check);
    } else {
        TComponent::SetProperty(property, context);
    }
}

bool TToolButton::Down() const {
    return button_->isChecked();
}

// Takes effect only on a tbsCheck button, since Qt ignores setChecked on one that is not
// checkable. It does not emit clicked, so the linked action is not run.
void TToolButton::SetDown(bool down) {
    button_->setChecked(down);
}

void TToolButton::AddTo(QToolBar& bar, const TImageList* images, int buttonWidth) {
    if (style_ == Style::Divider) {
        auto* divider = new QWidget(&bar); // owned by the bar
        divider->setFixedWidth(dividerWidth_);
        bar.addWidget(divider);
        // The empty widget takes the button's place on the bar. The button itself is never added
        // and remains a child of its first parent, where it must not show.
        button_->hide();
        return;
    }
    // The button's own index wins; a negative one is replaced by the action's. With -1 here and 5
    // in the action, icon 5 is shown.
    if (imageIndex_ < 0 && linked_ != nullptr) {
        imageIndex_ = linked_->ImageIndex();
    }
    if (images != nullptr) {
        button_->setIcon(images->Icon(imageIndex_));
    }
    button_->setFixedWidth(buttonWidth);
    bar.addWidget(button_);
}
