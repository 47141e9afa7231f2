/*
 * Holds the commands that menu items and buttons share: a caption, a picture index and a handler,
 * read from the description. Execute runs the handler inside Guarded. The list around the actions
 * stores none of them.
 */
#include "Actions.h"

#include "ImageList.h"
#include "runtime/Guarded.h"

TAction::TAction(QWidget*) {}

void TAction::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    static const PropertyTable<TAction> properties = {
        {"Caption",
         [](auto& self, const auto& property, auto& context) {
             self.caption_ = TextValue(property, context);
             // Kept beside the translated caption because menus look for a Latin access letter in
             // the written one.
             self.writtenCaption_ = QString::fromStdString(StringValue(property));
         }},
        {"ImageIndex",
         [](auto& self, const auto& property, auto&) {
             self.imageIndex_ = IntValue(property);
         }},
        {"OnExecute",
         [](auto& self, const auto& property, auto& context) {
             self.onExecute_ = context.Handler(property);
         }},
    };
    if (!properties.Apply(*this, property, context)) {
        TComponent::SetProperty(property, context);
    }
}

void TAction::Execute() {
    // An action without a handler does nothing. The handler gets the action itself as its sender.
    if (onExecute_) {
        Guarded([this] { onExecute_(this); });
    }
}

TActionList::TActionList(QWidget*) {}

void TActionList::InsertChild(TComponent& child) {
    // Actions are accepted without being recorded; any other child is left to the base class.
    if (dynamic_cast<TAction*>(&child) == nullptr) {
        TComponent::InsertChild(child);
    }
}

// The actions' images only show through the menus and buttons linked to them, which take them
// from their own image list.
void TActionList::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    static const PropertyTable<TActionList> properties = {
        {"Images",
         [](auto&, const auto& property, auto& context) {
             // The reference is looked up and dropped; handling the property here keeps it from
             // reaching TComponent.
             ReferenceTo<TImageList>(context, property);
         }},
    };
    if (!properties.Apply(*this, property, context)) {
        TComponent::SetProperty(property, context);
    }
}
