#pragma once

#include "descriptions/Component.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

class TAction;
class TImageList;

// A menu entry with its own caption, picture and shortcut; picking it executes its action.
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(QWidget* parent);
    void InsertChild(TComponent& child) override;
    void SetProperty(const DescriptionProperty& property, DescriptionContext& context) override;
    void Loaded() override;

    QAction* Action() const { return action_; }
    // The caption as the description writes it, before it is translated.
    const QString& WrittenCaption() const { return writtenCaption_; }
    // Pictures come from the menu's image list, which is known once the whole menu is built.
    void ShowImages(const TImageList* images);

private:
    QWidget* parent_;
    QPointer<QAction> action_;
    QString writtenCaption_;
    QPointer<QMenu> submenu_;
    std::vector<TMenuItem*> items_;
    TAction* linked_ = nullptr;
    int imageIndex_ = -1;
};

// What the menu bar and the context menu share: their items and their image list.
class TMenu : public TComponent {
public:
    void InsertChild(TComponent& child) override;
    void SetProperty(const DescriptionProperty& property, DescriptionContext& context) override;
    void Loaded() override;

protected:
    virtual void AddItem(QAction* action) = 0;

private:
    std::vector<TMenuItem*> items_;
    const TImageList* images_ = nullptr;
};

class TMainMenu : public TMenu {
public:
    explicit TMainMenu(QWidget* parent);
    QMenuBar* MenuBar() const { return menuBar_; }

protected:
    void AddItem(QAction* action) override;

private:
    QPointer<QMenuBar> menuBar_;
};

class TPopupMenu : public TMenu {
public:
    explicit TPopupMenu(QWidget* parent);
    QMenu* Menu() const { return menu_; }

protected:
    void AddItem(QAction* action) override;

private:
    QPointer<QMenu> menu_;
};

// Gives each caption an access letter not yet taken among its siblings, as desktop menus do: the
// letters captions carry are kept; the others get their first free letter, or, in scripts whose
// desktops write one after the words, a Latin letter of the caption as written, as "打开(&O)".
struct CaptionedAction {
    QAction* action;
    QString written; // the caption before it was translated
};
void AssignAccessKeys(const std::vector<CaptionedAction>& siblings);
