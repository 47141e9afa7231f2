#include "Image.h"

#include "JpegPicture.h"

#include <QFile>
#include <QPainter>

class TImage::View : public QWidget {
public:
    using QWidget::QWidget;
    QImage picture;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), picture);
    }
};

namespace {
QImage PictureFromResource(const DescriptionProperty& property) {
    QFile file(QString::fromStdString(StringValue(property)));
    if (!file.open(QIODevice::ReadOnly)) {
        throw DescriptionError(property.line, "missing picture " + StringValue(property));
    }
    const QByteArray data = file.readAll();
    return DecodeJpeg(reinterpret_cast<const unsigned char*>(data.constData()),
                      static_cast<std::size_t>(data.size()));
}
} // namespace

TImage::TImage(QWidget* parent)
    : view_(new View(parent)) // owned by the window
{
    AttachWidget(view_);
}

void TImage::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    static const PropertyTable<TImage> properties = {
        {"Picture",
         [](auto& self, const auto& property, auto&) {
             self.view_->picture = PictureFromResource(property);
         }},
    };
    if (!properties.Apply(*this, property, context)) {
        TControl::SetProperty(property, context);
    }
}

const QImage& TImage::Picture() const {
    return view_->picture;
}
