/*
 * Builds menu bars, popup menus and their items on Qt's menus, each item wrapping one QAction.
 * Properties and children are stored first; Loaded then fills in what an item lacks from its
 * linked action, hands pictures down from the menu's image list and gives each level of captions
 * its access keys. A click goes from the QAction to the linked action's Execute.
 */
#include "Menus.h"

#include "Actions.h"
#include "ImageList.h"
#include "descriptions/ShortCut.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <optional>
#include <set>

namespace {

// Scripts whose desktops give a menu item a Latin access letter after its words.
bool WrittenWithoutLatinKeys(QChar c) {
    const QChar::Script script = c.script();
    return script == QChar::Script_Han || script == QChar::Script_Hiragana ||
           script == QChar::Script_Katakana || script == QChar::Script_Hangul;
}

// Letters of other alphabets, such as Cyrillic or Greek, count as well; only the scripts above are
// ruled out.
bool TypedAsItIs(QChar c) {
    return c.isLetterOrNumber() && !WrittenWithoutLatinKeys(c);
}

// The letter after the first ampersand in lower case, the form in which taken letters are
// compared: "Save &As" gives a. An ampersand at the very end marks nothing.
std::optional<QChar> MarkedLetter(const QString& caption) {
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    if (at < 0 || at + 1 >= caption.size()) {
        return std::nullopt;
    }
    return caption[at + 1].toLower();
}

// Marks the first letter of the caption not taken yet; false when none is free.
bool MarkInWords(QString& caption, std::set<QChar>& taken) {
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // The insertion both tests and claims the letter. With f taken, "Find" fails at F, claims
        // i and becomes "F&ind".
        if (TypedAsItIs(caption[i]) && taken.insert(caption[i].toLower()).second) {
            caption.insert(i, QLatin1Char('&'));
            return true;
        }
    }
    return false;
}

// Adds the first free Latin letter of the caption as written, else of the alphabet, after it.
void MarkAfterWords(QString& caption, const QString& written, std::set<QChar>& taken) {
    // The written caption comes first, so its own letters are preferred: for "Open" with o taken,
    // "(&P)" is added. When all candidates are taken the caption stays as it is.
    const QString candidates = written + QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    for (const QChar c : candidates) {
        if (c.unicode() < 0x80 && c.isLetterOrNumber() && taken.insert(c.toLower()).second) {
            caption += QStringLiteral("(&%1)").arg(c.toUpper());
            return;
        }
    }
}

std::vector<CaptionedAction> CaptionsOf(const std::vector<TMenuItem*>& items) {
    std::vector<CaptionedAction> captions;
    for (const TMenuItem* item : items) {
        captions.push_back({item->Action(), item->WrittenCaption()});
    }
    return captions;
}

} // namespace

TMenuItem::TMenuItem(QWidget* parent)
    : parent_(parent)
    , action_(new QAction(parent)) // owned by the window
{
    // The window's shortcuts act on it even while another of the program's windows is active.
    action_->setShortcutContext(Qt::ApplicationShortcut);
    // The link is read at the click, so it may be set long after this connection is made. An item
    // without one does nothing here.
    QObject::connect(action_, &QAction::triggered, [this] {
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
    // The submenu is made with the first child item, so an item without children stays a plain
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
             self.writtenCaption_ = QString::fromStdString(StringValue(property));
         }},
        {"Action",
         [](auto& self, const auto& property, auto& context) {
             // Only the link is stored here. Caption and picture are taken over in Loaded, so the
             // item's own values win in whatever order the properties come.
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
    // Both forms of the caption are taken together, so that the access key is later chosen from
    // the written form of the same text.
    if (linked_ != nullptr && action_->text().isEmpty()) {
        action_->setText(linked_->Caption());
        writtenCaption_ = linked_->WrittenCaption();
    }
    if (linked_ != nullptr && imageIndex_ < 0) {
        imageIndex_ = linked_->ImageIndex();
    }
    // Needs the children's captions to be filled in already: one that is still empty is passed
    // over and gets no key.
    AssignAccessKeys(CaptionsOf(items_));
}

void TMenuItem::ShowImages(const TImageList* images) {
    // Without a list the icons stay untouched. An index still at -1 gives an empty icon.
    if (images != nullptr) {
        action_->setIcon(images->Icon(imageIndex_));
    }
    for (TMenuItem* item : items_) {
        item->ShowImages(images);
    }
}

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
    // The items must have taken over their linked actions' picture indexes by now, since the icons
    // are set once from the index each item holds at this point.
    for (TMenuItem* item : items_) {
        item->ShowImages(images_);
    }
    AssignAccessKeys(CaptionsOf(items_));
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

void AssignAccessKeys(const std::vector<CaptionedAction>& siblings) {
    // Letters are unique among siblings only; another submenu starts with an empty set.
    std::set<QChar> taken;
    // All letters marked by hand are collected before any is handed out. With "Copy" before
    // "&Cut", c is already taken, so the first becomes "C&opy" and the second keeps its key.
    for (const CaptionedAction& sibling : siblings) {
        if (const std::optional<QChar> letter = MarkedLetter(sibling.action->text())) {
            taken.insert(*letter);
        }
    }
    for (const CaptionedAction& sibling : siblings) {
        QString caption = sibling.action->text();
        if (caption.isEmpty() || caption.contains(QLatin1Char('&'))) {
            continue;
        }
        // The order matters, as a letter inside the words is preferred to one added after them. A
        // caption with no free letter and no East Asian character is left without a key.
        if (!MarkInWords(caption, taken) &&
            std::any_of(caption.begin(), caption.end(), WrittenWithoutLatinKeys)) {
            MarkAfterWords(caption, sibling.written, taken);
        }
        sibling.action->setText(caption);
    }
}
