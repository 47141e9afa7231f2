/*
 * Builds menus from described items and connects each entry to the action it executes. Inserting
 * an item adds its QAction to the parent's QMenu or, through AddItem, to the menu bar or context
 * menu. Loaded then fills gaps from the linked action, hands pictures down the tree and assigns
 * access letters. An item's Loaded has to run before its parent's, because the parent works with
 * the captions and image indexes it settles.
 */
#include "Menus.h"

#include "Actions.h"
#include "ImageList.h"
#include "descriptions/ShortCut.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <optional>
#include <set>

namespace {
std::vector<QAction*> ActionsOf(const std::vector<TMenuItem*>& items) {
    std::vector<QAction*> actions;
    for (const TMenuItem* item : items) {
        actions.push_back(item->Action());
    }
    return actions;
}
} // namespace

TMenuItem::TMenuItem(QWidget* parent)
    : parent_(parent)
    , action_(new QAction(parent)) // owned by the window
{
    // The window's shortcuts act on it even while another of the program's windows is active.
    action_->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(action_, &QAction::triggered, [this] {
        // The link is looked up when the entry is picked, so Action may be set long after this
        // connection is made. An entry without one does nothing here.
        if (linked_ != nullptr) {
            linked_->Execute();
        }
    });
}

void TMenuItem::InsertChild(TComponent& child) {
    auto* item = dynamic_cast<TMenuItem*>(&child);
    if (item == nullptr) {
        TComponent::InsertChild(child);
        return;
    }
    // The submenu is created with the first child item, so an entry without children stays a plain
    // command.
    if (submenu_ == nullptr) {
        submenu_ = new QMenu(parent_); // owned by the window
        action_->setMenu(submenu_);
    }
    submenu_->addAction(item->Action());
    items_.push_back(item);
}

void TMenuItem::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    static const PropertyTable<TMenuItem> properties = {
        {"Caption",
         [](auto& self, const auto& property, auto& context) {
             self.action_->setText(TextValue(property, context));
         }},
        {"Action",
         [](auto& self, const auto& property, auto& context) {
             // Only a pointer is kept, so the action must outlive its use by this item.
             self.linked_ = &ReferenceTo<TAction>(context, property);
         }},
        {"ShortCut",
         [](auto& self, const auto& property, auto&) {
             const std::optional<QKeySequence> keys = KeySequenceFromShortCut(IntValue(property));
             if (!keys) {
                 BadValue(property);
             }
             self.action_->setShortcut(*keys);
         }},
        {"ImageIndex",
         [](auto& self, const auto& property, auto&) {
             self.imageIndex_ = IntValue(property);
         }},
    };
    if (!properties.Apply(*this, property, context)) {
        TComponent::SetProperty(property, context);
    }
}

void TMenuItem::Loaded() {
    // Waiting until the item's own properties are set lets its Caption and ImageIndex win over the
    // action's, in whatever order they were described.
    if (linked_ != nullptr && action_->text().isEmpty()) {
        action_->setText(linked_->Caption());
    }
    if (linked_ != nullptr && imageIndex_ < 0) {
        imageIndex_ = linked_->ImageIndex();
    }
    // Covers the children only; this item's own letter is chosen among its siblings by its parent.
    AssignAccessKeys(ActionsOf(items_));
}

void TMenuItem::ShowImages(const TImageList* images) {
    if (images != nullptr) {
        // An index still at -1 gives an empty icon.
        action_->setIcon(images->Icon(imageIndex_));
    }
    for (TMenuItem* item : items_) {
        item->ShowImages(images);
    }
}

// Items go both to the Qt menu, through AddItem, and to items_, which Loaded walks later. Other
// components are left to TComponent.
void TMenu::InsertChild(TComponent& child) {
    auto* item = dynamic_cast<TMenuItem*>(&child);
    if (item == nullptr) {
        TComponent::InsertChild(child);
        return;
    }
    AddItem(item->Action());
    items_.push_back(item);
}

void TMenu::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    static const PropertyTable<TMenu> properties = {
        {"Images",
         [](auto& self, const auto& property, auto& context) {
             self.images_ = &ReferenceTo<TImageList>(context, property);
         }},
    };
    if (!properties.Apply(*this, property, context)) {
        TComponent::SetProperty(property, context);
    }
}

void TMenu::Loaded() {
    // Runs down through all submenus, so one image list serves the whole menu.
    for (TMenuItem* item : items_) {
        item->ShowImages(images_);
    }
    AssignAccessKeys(ActionsOf(items_));
}

TMainMenu::TMainMenu(QWidget* parent)
    : menuBar_(new QMenuBar(parent)) // owned by the window
{}

void TMainMenu::AddItem(QAction* action) {
    menuBar_->addAction(action);
}

TPopupMenu::TPopupMenu(QWidget* parent)
    : menu_(new QMenu(parent)) // owned by the window
{}

void TPopupMenu::AddItem(QAction* action) {
    menu_->addAction(action);
}

// Takes the first free letter or digit of each caption, ignoring case. "File", "Format" and "Find"
// become "&File", "F&ormat" and "F&ind". A caption that already has an ampersand is left alone,
// and one whose letters are all taken gets no access key.
void AssignAccessKeys(const std::vector<QAction*>& siblings) {
    std::set<QChar> taken;
    for (QAction* action : siblings) {
        QString caption = action->text();
        if (caption.contains(QLatin1Char('&'))) {
            continue;
        }
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const QChar letter = caption[i].toLower();
            // The insert both tests the letter and reserves it; the check before it keeps spaces
            // and punctuation out of the set.
            if (letter.isLetterOrNumber() && taken.insert(letter).second) {
                caption.insert(i, QLatin1Char('&'));
                action->setText(caption);
                break;
            }
        }
    }
}
