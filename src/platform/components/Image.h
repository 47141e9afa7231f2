#pragma once

#include "Control.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

// Shows a JPEG picture unscaled from its top-left corner, clipped to the control.
class TImage : public TControl {
public:
    explicit TImage(QWidget* parent);
    void SetProperty(const DescriptionProperty& property, DescriptionContext& context) override;
    const QImage& Picture() const;

private:
    QLabel* view_;
    QImage picture_;
};
