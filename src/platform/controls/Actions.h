#pragma once

#include "descriptions/Component.h"

#include <QString>

class TImageList;

// A command: menu items and toolbar buttons linked to it execute it.
class TAction : public TComponent {
public:
    explicit TAction(QWidget* parent);
    void SetProperty(const DescriptionProperty& property, DescriptionContext& context) override;

    // Runs the handler; errors are shown, never passed on to the caller's Qt frame.
    void Execute();
    const QString& Caption() const { return caption_; }
    // As the description writes it, before it is translated.
    const QString& WrittenCaption() const { return writtenCaption_; }
    int ImageIndex() const { return imageIndex_; }

private:
    QString caption_;
    QString writtenCaption_;
    int imageIndex_ = -1;
    TNotifyEvent onExecute_;
};

class TActionList : public TComponent {
public:
    explicit TActionList(QWidget* parent);
    void InsertChild(TComponent& child) override;
    void SetProperty(const DescriptionProperty& property, DescriptionContext& context) override;
};
