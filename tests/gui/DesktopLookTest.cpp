#include "MainWindowFixture.h"
#include "forms/QtTranslations.h"

#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

double Luminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double one = Luminance(a);
    const double other = Luminance(b);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// The share of the icon's drawn pixels, weighed by how opaque each is, that stand out from the
// background by WCAG's 3:1 for the parts of a control one has to see.
double ShareStandingOut(const QIcon& icon, const QColor& background) {
    const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    double standingOut = 0;
    double drawn = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            drawn += pixel.alphaF();
            standingOut += Contrast(pixel, background) >= 3 ? pixel.alphaF() : 0;
        }
    }
    return drawn > 0 ? standingOut / drawn : 0;
}

QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    return dark;
}

// The palette a theme gives is there before the window is made.
TEST(DesktopLook, EveryToolbarIconStandsOutOnLightAndDarkPalettes) {
    for (const auto& [name, palette] : {std::pair{"light", QPalette()}, {"dark", DarkPalette()}}) {
        QApplication::setPalette(palette);
        TForm1 form(Application);
        form.DoCreate();
        const QToolBar& toolBar = *form.Window().findChild<QToolBar*>();
        const QColor background = toolBar.palette().color(toolBar.backgroundRole());
        for (const QToolButton* button : toolBar.findChildren<QToolButton*>()) {
            if (button->objectName() == "qt_toolbar_ext_button") {
                continue; // Qt's own, for buttons that do not fit
            }
            // An outline at least, as the filled pictures have.
            EXPECT_GE(ShareStandingOut(button->icon(), background), 0.25)
                << button->objectName().toStdString() << " " << button->toolTip().toStdString()
                << " on the " << name << " palette";
        }
    }
    QApplication::setPalette(QPalette());
}

// Needs Debian's qt6-translations-l10n, which the install list brings.
TEST(DesktopLook, QtsOwnWordsFollowTheUsersLanguage) {
    const auto yesOf = [] {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.button(QMessageBox::Yes)->text();
    };
    {
        const auto german = InstallQtTranslations(QLocale(QLocale::German, QLocale::Germany));
        ASSERT_NE(german, nullptr);
        EXPECT_EQ(yesOf(), "&Ja");
    }
    EXPECT_EQ(yesOf(), "&Yes") << "once the translator is gone";
}

} // namespace
