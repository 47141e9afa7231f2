/*
 * Reads the JPEG named by the Picture property and holds it twice: as a QImage that callers get
 * from Picture, and as a pixmap that the label displays. Other properties are left to TControl.
 */
#include "Image.h"

#include "JpegPicture.h"

#include <QFile>
#include <QLabel>
#include <QPixmap>

namespace {
QImage PictureFromResource(const DescriptionProperty& property) {
    QFile file(QString::fromStdString(StringValue(property)));
    if (!file.open(QIODevice::ReadOnly)) {
        // Carries the property's line, so the error can be traced to its place in the description.
        throw DescriptionError(property.line, "missing picture " + StringValue(property));
    }
    const QByteArray data = file.readAll();
    return DecodeJpeg(reinterpret_cast<const unsigned char*>(data.constData()),
                      static_cast<std::size_t>(data.size()));
}
} // namespace

// A label, so that assistive technology knows it as a picture and reads its name.
TImage::TImage(QWidget* parent)
    : view_(new QLabel(parent)) // owned by the window
{
    AttachWidget(view_);
    view_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TImage::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    // Built once and shared by all TImage objects, which is why the entry captures nothing and
    // receives its object as self.
    static const PropertyTable<TImage> properties = {
        {"Picture",
         [](auto& self, const auto& property, auto&) {
             self.picture_ = PictureFromResource(property);
             self.view_->setPixmap(QPixmap::fromImage(self.picture_));
         }},
    };
    if (!properties.Apply(*this, property, context)) {
        TControl::SetProperty(property, context);
    }
}

const QImage& TImage::Picture() const {
    return picture_;
}
