/*
 * Checks that the program's icons yield bitmaps at the screen's own resolution and that the
 * application style hands on the desktop style's standard pictures. Toolbar and window icons go
 * through one shared helper that asks for each size at several scales. A separate test paints an
 * icon onto a scaled image and compares the result with the icon's own pixmap. The style tests ask
 * AppStyle and its base style for the same picture and compare sizes and pixels.
 */
#include "test_main.h"
#include "window_fixture.h"

#include "ui/about_dialog.h"
#include "ui/app_style.h"
#include "ui/pictures.h"

#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace {

QList<QSize> squares(std::initializer_list<int> sides)
{
    QList<QSize> sizes;
    for (int side : sides)
        sizes.append(QSize(side, side));
    return sizes;
}

// Every size the icon has, drawn at every scale a screen may have, gives a bitmap of the screen's
// own resolution (the 32 px picture at 1.5 is 48 device pixels), never a smaller one blown up.
void checkSharpAtEveryScale(const QIcon &icon, const QList<QSize> &expectedSizes)
{
    QCOMPARE(icon.availableSizes(), expectedSizes);
    for (const QSize &size : expectedSizes) {
        for (qreal scale : {1.0, 1.5, 2.0, 3.0}) {
            const QPixmap pixmap = icon.pixmap(size, scale);
            QVERIFY(!pixmap.isNull());
            // Capped at the last size, so the list must run from smallest to largest. With 32, 64
            // and 96, the 64 px picture at 1.5 must give 96 pixels, and the 96 px one at 2.0 also
            // gives 96, not 192.
            const QSize devicePixels(std::lround(size.width() * scale),
                                     std::lround(size.height() * scale));
            // The largest rendering bounds what the icon can give.
            QCOMPARE(pixmap.size(), devicePixels.boundedTo(expectedSizes.last()));
        }
    }
}

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toolbarAndArrowAtEveryScale();
    void windowIconsAtTheDesktopsSizes();
    void paintingDrawsTheDevicesOwnRendering();
    void extensionPicturesReadAsPng_data();
    void extensionPicturesReadAsPng();
    void otherStandardPicturesComeFromTheDesktopStyle();
};

void PicturesTest::toolbarAndArrowAtEveryScale()
{
    WindowFixture f;
    f.load();
    for (int i = 0; i < 8; ++i) {
        checkSharpAtEveryScale(f.button(i)->icon(), squares({32, 64, 96}));
        // A failed check in the helper returns only from the helper. Without this test the loop
        // would go on to the next button, and the report would not say which one failed.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("on button %1").arg(i)));
    }
    const QPixmap arrow = f.label("Image1")->pixmap();
    // Measured in device-independent units, so the expected 32 by 32 holds whatever the screen's
    // scale.
    QCOMPARE(arrow.deviceIndependentSize(), QSizeF(32, 32));
}

void PicturesTest::windowIconsAtTheDesktopsSizes()
{
    WindowFixture f;
    checkSharpAtEveryScale(f.load()->windowIcon(), squares({16, 24, 32, 48, 64, 128}));
    frmAbout about(nullptr);
    checkSharpAtEveryScale(about.windowIcon(), squares({32, 64, 96}));
}

void PicturesTest::paintingDrawsTheDevicesOwnRendering()
{
    const QIcon icon = picture("tb_help");
    for (qreal scale : {1.0, 1.5, 2.0, 3.0}) {
        const int side = std::lround(32 * scale);
        QImage painted(side, side, QImage::Format_ARGB32_Premultiplied);
        // The ratio lets the painter work in logical units: at 1.5 the canvas has 48 pixels a
        // side, and the 32 by 32 rectangle below covers all of it.
        painted.setDevicePixelRatio(scale);
        painted.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is read.
            QPainter painter(&painted);
            icon.paint(&painter, QRect(0, 0, 32, 32));
        }
        QImage expected = icon.pixmap(QSize(32, 32), scale)
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The image comparison looks at format and pixel ratio as well as pixels, so both are
        // matched to the canvas.
        expected.setDevicePixelRatio(scale);
        QCOMPARE(painted, expected);
    }
}

void PicturesTest::extensionPicturesReadAsPng_data()
{
    QTest::addColumn<int>("picture");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton)
                                << Qt::LeftToRight;
    QTest::newRow("horizontal, right to left")
        << int(QStyle::SP_ToolBarHorizontalExtensionButton) << Qt::RightToLeft;
    QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton) << Qt::LeftToRight;
}

void PicturesTest::extensionPicturesReadAsPng()
{
    QFETCH(int, picture);
    QFETCH(Qt::LayoutDirection, direction);
    AppStyle style;
    QStyleOption option;
    // The layout direction reaches the style only through the option.
    option.direction = direction;
    const auto standardPixmap = static_cast<QStyle::StandardPixmap>(picture);
    const QIcon icon = style.standardIcon(standardPixmap, &option);
    // The very pictures the desktop style draws, read without its format guess.
    const QIcon desktops = style.baseStyle()->standardIcon(standardPixmap, &option);
    // Two icons without sizes would also compare equal, and the loop below would then check
    // nothing.
    QCOMPARE(icon.availableSizes().size(), 3);
    QCOMPARE(icon.availableSizes(), desktops.availableSizes());
    for (const QSize &size : icon.availableSizes())
        QCOMPARE(icon.pixmap(size).toImage(), desktops.pixmap(size).toImage());
}

void PicturesTest::otherStandardPicturesComeFromTheDesktopStyle()
{
    AppStyle style;
    for (auto standardPixmap : {QStyle::SP_MessageBoxInformation, QStyle::SP_DialogOkButton,
                                QStyle::SP_TitleBarCloseButton}) {
        const QIcon icon = style.standardIcon(standardPixmap);
        const QIcon desktops = style.baseStyle()->standardIcon(standardPixmap);
        QCOMPARE(icon.availableSizes(), desktops.availableSizes());
        QCOMPARE(icon.pixmap(32).toImage(), desktops.pixmap(32).toImage());
    }
}

MENSURA_TEST_MAIN(PicturesTest)
#include "pictures_test.moc"
