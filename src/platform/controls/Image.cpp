/*
 * Loads a JPEG for display in a label and picks the version that suits the screen's pixel ratio.
 * Setting Picture decodes the normal image at once, keeps the bytes of the double-size one, and
 * then has PictureFor choose between them. A missing normal picture raises DescriptionError, while
 * a missing double-size one only means the normal one is used.
 */
#include "Image.h"

#include "pictures/JpegPicture.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPixmap>

namespace {
QImage Decoded(const QByteArray& jpeg) {
    return DecodeJpeg(reinterpret_cast<const unsigned char*>(jpeg.constData()),
                      static_cast<std::size_t>(jpeg.size()));
}

QImage PictureFromResource(const DescriptionProperty& property) {
    QFile file(QString::fromStdString(StringValue(property)));
    if (!file.open(QIODevice::ReadOnly)) {
        throw DescriptionError(property.line, "missing picture " + StringValue(property));
    }
    return Decoded(file.readAll());
}

// Kept undecoded: most screens never show it.
QByteArray DoubleSizeOf(const DescriptionProperty& property) {
    QString name = QString::fromStdString(StringValue(property));
    name.insert(name.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
    static const PropertyTable<TImage> properties = {
        {"Picture",
         [](auto& self, const auto& property, auto&) {
             self.picture_ = PictureFromResource(property);
             self.doubleSize_ = DoubleSizeOf(property);
             // Comes last because PictureFor reads both members set above.
             self.view_->setPixmap(self.PictureFor(qApp->devicePixelRatio()));
         }},
    };
    if (!properties.Apply(*this, property, context)) {
        TControl::SetProperty(property, context);
    }
}

const QImage& TImage::Picture() const {
    return picture_;
}

QPixmap TImage::PictureFor(qreal devicePixelRatio) const {
    // A ratio of 1.5 still gets the normal picture; 2 and above get the double-size one.
    if (devicePixelRatio < 2 || doubleSize_.isEmpty()) {
        return QPixmap::fromImage(picture_);
    }
    QPixmap fine = QPixmap::fromImage(Decoded(doubleSize_));
    // Makes 200 by 100 pixels take up 100 by 50 points, the normal picture's size.
    fine.setDevicePixelRatio(2);
    return fine;
}
