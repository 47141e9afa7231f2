/*
 * Draws icons in the palette's current button text colour. InkedIcon gives its engine either the
 * SVG's bytes or a list of ready drawings, and paint and pixmap both go through scaledPixmap,
 * which draws only what its cache lacks. An SVG has its dark colours replaced in its text before
 * it is rendered, a ready drawing has them replaced pixel by pixel after scaling. With neither to
 * draw from, the result is a null pixmap.
 */
#include "InkedIcon.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace {

class InkedIconEngine : public QIconEngine {
public:
    InkedIconEngine(QByteArray svg, QList<QImage> rasters)
        : svg_(std::move(svg))
        , rasters_(std::move(rasters)) {}

    // The copy starts with an empty cache and fills its own.
    QIconEngine* clone() const override { return new InkedIconEngine(svg_, rasters_); }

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
        // Asked at every call and made part of the key, so a palette change leads to a new drawing
        // without any notice to the engine.
        const QColor ink = QApplication::palette().color(QPalette::Active, QPalette::ButtonText);
        const QString key = QStringLiteral("%1 %2x%3 %4 %5")
                                .arg(ink.name())
                                .arg(size.width())
                                .arg(size.height())
                                .arg(scale)
                                .arg(static_cast<int>(mode));
        QPixmap& drawn = drawn_[key];
        // The lookup inserts a null pixmap for a new key, so null means not drawn yet. A drawing
        // that failed stays null and is tried again next time.
        if (drawn.isNull()) {
            drawn = Draw(ink, size, mode, scale);
        }
        return drawn;
    }

private:
    QPixmap Draw(const QColor& ink, const QSize& size, QIcon::Mode mode, qreal scale) const {
        // Drawn in device pixels, then marked with the ratio: 16x16 at scale 1.5 is drawn as 24x24
        // and still covers 16x16 units.
        QPixmap pixmap = QPixmap::fromImage(svg_.isEmpty() ? DrawRaster(ink, size * scale)
                                                           : DrawSvg(ink, size * scale));
        pixmap.setDevicePixelRatio(scale);
        if (mode == QIcon::Disabled) {
            QStyleOption option;
            option.palette = QApplication::palette();
            return QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        }
        return pixmap;
    }

    QImage DrawSvg(const QColor& ink, const QSize& pixels) const {
        // A copy, since the replacing below changes it and svg_ must keep the original colours for
        // the next ink.
        QByteArray svg = svg_;
        for (const char* dark : kDarkInks) {
            svg.replace(dark, ink.name().toLatin1());
        }
        QBuffer source(&svg);
        QImageReader reader(&source, "svg");
        // Set before reading, so the SVG is rendered at this size instead of being scaled as a
        // bitmap.
        reader.setScaledSize(pixels);
        return reader.read();
    }

    // From the smallest drawing at least as large, the ink's pixels given the ink's colour.
    QImage DrawRaster(const QColor& ink, const QSize& pixels) const {
        if (rasters_.isEmpty()) {
            return {};
        }
        // Relies on the list being sorted by width. From 16, 24 and 32, a wanted width of 20 gives
        // 24; a wanted 40 finds none and enlarges the 32.
        const auto larger = std::ranges::find_if(
            rasters_, [&](const QImage& image) { return image.width() >= pixels.width(); });
        QImage image = (larger != rasters_.end() ? *larger : rasters_.constLast())
                           .scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_ARGB32);
        // Compared without alpha, so that half-transparent edge pixels of the ink match too;
        // "#333" becomes 0x333333.
        QList<QRgb> darks;
        for (const char* dark : kDarkInks) {
            darks.append(QColor(QLatin1String(dark)).rgb() & RGB_MASK);
        }
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (darks.contains(line[x] & RGB_MASK)) {
                    // The pixel keeps its alpha: 0x80333333 with white ink becomes 0x80ffffff.
                    // This needs the ARGB32 format, whose colours are not premultiplied by alpha.
                    line[x] = (ink.rgb() & RGB_MASK) | (line[x] & ~RGB_MASK);
                }
            }
        }
        return image;
    }

    static constexpr const char* kDarkInks[] = {"#1b1b1b", "#333", "#555"};

    QByteArray svg_;
    QList<QImage> rasters_; // smallest first
    QHash<QString, QPixmap> drawn_;
};

// Where no SVG reader is built in, the drawings made of the SVG beforehand, named after it with
// their width: open.svg as open-16.png, open-24.png and so on.
QList<QImage> RastersOf(const QString& svgPath) {
    const QFileInfo svg(svgPath);
    QList<QImage> rasters;
    for (const QFileInfo& png : svg.dir().entryInfoList({svg.completeBaseName() + "-*.png"})) {
        // A file that cannot be read gives a null image of width 0, which sorts first and is
        // passed over while there is a readable one.
        rasters.append(QImage(png.filePath()));
    }
    std::ranges::sort(rasters, {}, &QImage::width);
    return rasters;
}

} // namespace

QIcon InkedIcon(const QString& svgPath) {
    if (!QImageReader::supportedImageFormats().contains("svg")) {
        return QIcon(new InkedIconEngine({}, RastersOf(svgPath))); // owned by the icon
    }
    QFile file(svgPath);
    QByteArray svg;
    // A file that does not open leaves the bytes empty, so the engine turns to its list of
    // drawings, which is empty here, and draws nothing.
    if (file.open(QIODevice::ReadOnly)) {
        svg = file.readAll();
    }
    return QIcon(new InkedIconEngine(std::move(svg), {}));
}
