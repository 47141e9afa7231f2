#pragma once

#include "Control.h"

#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

// Shows a JPEG picture unscaled from its top-left corner, clipped to the control. A picture
// NAME.jpg may come with NAME@2x.jpg, the same drawn at double size, for screens with two or
// more pixels per point; its shown size stays the same.
class TImage : public TControl {
public:
    explicit TImage(QWidget* parent);
    void SetProperty(const DescriptionProperty& property, DescriptionContext& context) override;
    const QImage& Picture() const;
    // What a screen with that many pixels per point shows.
    QPixmap PictureFor(qreal devicePixelRatio) const;

private:
    QLabel* view_;
    QImage picture_;
    QByteArray doubleSize_; // its JPEG, empty when there is none
};
