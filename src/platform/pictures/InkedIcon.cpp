#include "InkedIcon.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

namespace {

class InkedIconEngine : public QIconEngine {
public:
    explicit InkedIconEngine(QByteArray svg)
        : svg_(std::move(svg)) {}

    QIconEngine* clone() const override { return new InkedIconEngine(svg_); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale =
            painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1);
    }

    // Drawn again only when the ink, the size or the mode changes.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        const QColor ink = QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
        const QString key = QStringLiteral("%1 %2x%3 %4 %5")
                                .arg(ink.name())
                                .arg(size.width())
                                .arg(size.height())
                                .arg(scale)
                                .arg(static_cast<int>(mode));
        QPixmap& drawn = drawn_[key];
        if (drawn.isNull()) {
            drawn = Draw(ink, size, mode, scale);
        }
        return drawn;
    }

private:
    QPixmap Draw(const QColor& ink, const QSize& size, QIcon::Mode mode, qreal scale) const {
        QByteArray svg = svg_;
        for (const char* dark : {"#1b1b1b", "#333", "#555"}) {
            svg.replace(dark, ink.name().toLatin1());
        }
        QBuffer source(&svg);
        QImageReader reader(&source, "svg");
        reader.setScaledSize(size * scale);
        QPixmap pixmap = QPixmap::fromImage(reader.read());
        pixmap.setDevicePixelRatio(scale);
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QApplication::palette();
            return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return pixmap;
    }

    QByteArray svg_;
    QHash<QString, QPixmap> drawn_;
};

} // namespace

QIcon InkedIcon(const QString& svgPath) {
    QFile file(svgPath);
    QByteArray svg;
    if (file.open(QIODevice::ReadOnly)) {
        svg = file.readAll();
    }
    return QIcon(new InkedIconEngine(std::move(svg))); // owned by the icon
}
