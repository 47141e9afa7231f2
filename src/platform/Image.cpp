/*
 * Shows a JPEG named in a window description. Setting the Picture property reads and decodes it
 * once into the view, which paints the decoded image at each repaint.
 */
#include "Image.h"

#include "Exceptions.h"
#include "JpegPicture.h"

#include <QFile>
#include <QPainter>

// Draws from the top left corner without fitting the picture to the widget: what reaches beyond
// the edges is cut off. Before a picture is loaded the image is null and nothing is drawn.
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

TImage::TImage(QWidget* parent)
    : view_(new View(parent)) // owned by the window
{
    AttachWidget(view_);
}

void TImage::SetProperty(const DescriptionProperty& property, DescriptionContext& context) {
    if (property.name == "Picture") {
        QFile file(QString::fromStdString(StringValue(property)));
        if (!file.open(QIODevice::ReadOnly)) {
            throw Exception("Missing picture " + StringValue(property));
        }
        const QByteArray data = file.readAll();
        view_->picture = DecodeJpeg(reinterpret_cast<const unsigned char*>(data.constData()),
                                    static_cast<std::size_t>(data.size()));
    } else {
        TControl::SetProperty(property, context);
    }
}

const QImage& TImage::Picture() const {
    return view_->picture;
}
