/*
 * Tests the About window through the running main window: each test opens it from the menu, then
 * looks at its frame, picture, closing and focus. The same window is shown again each time, so its
 * position outlives hiding. The tests wait for exposure or activation before acting, because the
 * window system delivers both some time after the call.
 */
#include "MainWindowFixture.h"
#include "controls/Image.h"

#include <QCloseEvent>
#include <QPushButton>

namespace {

class AboutWindow : public MainWindowFixture {
protected:
    void ShowAbout() {
        MenuItem("About1").trigger();
        // A failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&About().Window()));
    }
    QMainWindow& Window() { return About().Window(); }
};

TEST_F(AboutWindow, HasItsPlaceSizeAndFrame) {
    ShowAbout();
    EXPECT_EQ(Window().windowTitle(), "About Quirlpad v.2");
    EXPECT_EQ(Window().centralWidget()->size(), QSize(389, 224));
    EXPECT_EQ(Window().pos(), QPoint(346, 250));
    EXPECT_TRUE(Window().windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(Window().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(Window().minimumSize(), Window().maximumSize()) << "must not be resizable";
    EXPECT_TRUE(About().Label2->Caption().contains("example.org"));
}

TEST_F(AboutWindow, ShowsTheDecodedPictureUnscaled) {
    const QImage& picture = About().FindComponent<TImage>("Image1").Picture();
    EXPECT_EQ(picture.size(), QSize(391, 227));
    // The widget's 393 by 225 differs from the picture's 391 by 227, so the picture must not be
    // stretched to fit.
    EXPECT_EQ(About().FindComponent<TImage>("Image1").Widget()->geometry(), QRect(0, 0, 393, 225));
}

// A screen with two pixels per point or more gets the double-size picture, shown as large.
TEST_F(AboutWindow, ScreensWithMorePixelsPerPointGetTheDoubleSizePicture) {
    const TImage& image = About().FindComponent<TImage>("Image1");
    for (const qreal ratio : {1.0, 1.5, 2.0, 3.0}) {
        const QPixmap shown = image.PictureFor(ratio);
        // This size is the pixel size divided by the pixmap's own ratio: 782 by 454 at ratio 2 is
        // again 391 by 227. A screen at 1.5 still gets the single-size picture, and one at 3 the
        // double.
        EXPECT_EQ(shown.deviceIndependentSize(), QSizeF(391, 227)) << ratio;
        EXPECT_EQ(shown.size(), ratio >= 2 ? QSize(782, 454) : QSize(391, 227)) << ratio;
        const QImage pixels = shown.toImage();
        // Comparing the last corner pixel of each catches a large picture that is shifted or
        // cropped.
        EXPECT_EQ(pixels.pixelColor(pixels.width() - 1, pixels.height() - 1),
                  image.Picture().pixelColor(390, 226))
            << ratio << ": the same picture";
    }
}

TEST_F(AboutWindow, EnterButtonAndCloseBoxEachHideIt) {
    const std::function<void()> hiders[] = {
        [&] { QTest::keyClick(&Window(), Qt::Key_Return); },
        [&] {
            QTest::mouseClick(&About().FindComponent<TButton>("Button1").Button(), Qt::LeftButton);
        },
        [&] { Window().close(); },
    };
    for (const auto& hide : hiders) {
        // Each way of closing only hides the window, so it has to be shown anew for the next one.
        ShowAbout();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
        hide();
        EXPECT_FALSE(Window().isVisible());
        EXPECT_TRUE(Main().Window().isVisible());
    }
}

TEST_F(AboutWindow, AboutAgainBringsTheSameWindowForward) {
    ShowAbout();
    // Away from the initial 346, 250, so that a window put back at its starting place would be
    // noticed.
    Window().move(400, 300);
    Main().Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Main().Window()));
    ShowAbout();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
    EXPECT_EQ(Window().pos(), QPoint(400, 300));
    Window().close();
    ShowAbout();
    EXPECT_EQ(Window().pos(), QPoint(400, 300)) << "shown again where it was left";
}

TEST_F(AboutWindow, MainShortcutsActOnTheMainWindowWhileItIsActive) {
    SetText("Hello");
    ShowAbout();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window()));
    // The key goes to the About window, yet the ROT13 must reach the main window's text.
    QTest::keyClick(&Window(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(Text(), "Uryyb");
}

} // namespace
