/*
 * Fills actions and their list from a window description and runs an action's handler. The
 * handler's name is turned into a callable while the properties load, so an unknown name stops the
 * load and not the first use.
 */
#include "Actions.h"

#include "Guarded.h"
#include "ImageList.h"

TAction::TAction(QWidget*) {}

void TAction::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    if (property.name == "Caption") {
        caption_ = QString::fromUtf8(StringValue(property));
    } else if (property.name == "ImageIndex") {
        imageIndex_ = IntValue(property);
    } else if (property.name == "OnExecute") {
        onExecute_ = context.Handler(IdentifierValue(property));
    } else {
        TComponent::SetProperty(property, context);
    }
}

void TAction::Execute() {
    if (onExecute_) {
        // The action passes itself as the sender. Without a handler, executing it does nothing.
        Guarded([this] { onExecute_(this); });
    }
}

TActionList::TActionList(QWidget*) {}

void TActionList::InsertChild(TComponent& child) {
    // Actions need no place here: the window's loader owns them and finds them by name.
    if (dynamic_cast<TAction*>(&child) == nullptr) {
        TComponent::InsertChild(child);
    }
}

// The actions' images only show through the menus and buttons linked to them, which take them
// from their own image list.
void TActionList::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    if (property.name == "Images") {
        context.ReferenceTo<TImageList>(property);
    } else {
        TComponent::SetProperty(property, context);
    }
}
