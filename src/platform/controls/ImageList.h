#pragma once

#include "descriptions/Component.h"

#include <QIcon>
#include <vector>

// Pictures by index, drawn from scalable sources so they stay sharp at any screen scale.
class TImageList : public TComponent {
public:
    explicit TImageList(QWidget* parent);
    void SetProperty(const DescriptionProperty& property, DescriptionContext& context) override;

    // An empty icon for an index without a picture.
    QIcon Icon(int index) const;
    int Count() const { return static_cast<int>(icons_.size()); }

private:
    static void CheckSize(TImageList&, const DescriptionProperty& property, DescriptionContext&);

    std::vector<QIcon> icons_;
};
