/*
 * Checks that pictures from the Qt resources are loaded at the asked pixel size and pixel ratio,
 * look close to a smooth scaling of the full image, and are null when they cannot be made. The
 * menu tile is checked for the size it shows its picture at and, on Linux, for bringing no image
 * plugin into the process. A last test covers the application fonts, first as resources and then
 * as families in Qt's font database after they are registered.
 */
#include "app/controls/menu_tile.h"
#include "app/controls/picture_loader.h"
#include "app/theme/app_themes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QResource>

namespace orrin {
namespace {

const QString kTileIcon = QStringLiteral(":/assets/images/icons/eta-icon.png");    // 192 x 192
const QString kLogo = QStringLiteral(":/assets/images/icons/logo-white-icon.png");  // 512 x 512

// The asked side counts device pixels and is not multiplied by the ratio: 128 wide at 2x stays 128
// x 128 pixels, which Qt lays out as 64 x 64. The other side follows from the picture's
// proportions, so 540 high gives a 960 wide background.
TEST(PictureLoaderTest, DecodesAtTheAskedSizeWithItsPixelRatio) {
    struct Case {
        const char *what;
        QPixmap pixmap;
        QSize pixels;
        qreal dpr;
    } cases[] = {
        {"tile icon to 64 wide", loadPictureToWidth(kTileIcon, 64), QSize(64, 64), 1.0},
        {"tile icon to 128 wide at 2x", loadPictureToWidth(kTileIcon, 128, 2.0), QSize(128, 128), 2.0},
        {"logo to 42 high", loadPictureToHeight(kLogo, 42), QSize(42, 42), 1.0},
        {"background to 540 high", loadPictureToHeight(QStringLiteral(":/assets/images/bg/main-bg.png"), 540),
         QSize(960, 540), 1.0},
        {"logo to 400 high at 1.5x", loadPictureToHeight(kLogo, 400, 1.5), QSize(400, 400), 1.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.pixmap.isNull());
        EXPECT_EQ(c.pixmap.size(), c.pixels);
        EXPECT_DOUBLE_EQ(c.pixmap.devicePixelRatio(), c.dpr);
    }
}

TEST(PictureLoaderTest, TheScaledPictureLooksLikeTheFullOneScaled) {
    const QImage full(kTileIcon);
    ASSERT_FALSE(full.isNull());
    // Compared premultiplied: a transparent pixel's colour means nothing.
    const QImage want =
        full.scaledToWidth(64, Qt::SmoothTransformation).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage got = loadPictureToWidth(kTileIcon, 64).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The loop below walks the loaded picture and reads the wanted one at the same coordinates, so
    // unequal sizes must stop the test here.
    ASSERT_EQ(got.size(), want.size());
    int worst = 0;
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x) {
            const QRgb a = got.pixel(x, y), b = want.pixel(x, y);
            // Keeps the largest difference of a single channel, not a sum: one pixel with red 200
            // against 203 gives 3 and fails, while a difference of 2 all over the picture still
            // passes.
            worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
        }
    EXPECT_LE(worst, 2);
}

TEST(PictureLoaderTest, AMissingOrBrokenPictureIsNull) {
    EXPECT_TRUE(loadPictureToWidth(QStringLiteral(":/assets/images/icons/no-such-icon.png"), 64).isNull());
    // The picture itself is good here; the zero height alone must give null.
    EXPECT_TRUE(loadPictureToHeight(kLogo, 0).isNull());
    const QString broken = QDir::temp().filePath(QStringLiteral("orrin-broken-picture.png"));
    {
        // The inner scope closes the file, which flushes the buffered text to disk before the
        // loader opens it. Otherwise the loader could meet an empty file instead of a broken one.
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture at all");
    }
    EXPECT_TRUE(loadPictureToHeight(broken, 42).isNull());
    QFile::remove(broken);
}

#ifdef Q_OS_LINUX
// Probing a PNG's format loads every image plugin (jpeg, gif, svg...) and
// the libraries behind them, resident for the rest of the run.
TEST(PictureLoaderTest, ReadingTheHomePicturesLoadsNoImagePlugin) {
    // The tile and the logo must both really load first, or the check would pass with nothing
    // decoded.
    MenuTile tile(QStringLiteral("ETA"), QStringLiteral("assets/images/icons/eta-icon.png"), [] {});
    ASSERT_TRUE(tile.hasPicture());
    ASSERT_FALSE(loadPictureToHeight(kLogo, 42).isNull());
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    // The map lists the files mapped into the whole process, so a plugin loaded earlier in the
    // same run counts as well.
    const QByteArray mapped = maps.readAll();
    EXPECT_FALSE(mapped.contains("/imageformats/")) << "an image plugin is loaded";
}
#endif

TEST(PictureLoaderTest, TheTilePictureIsItsShownSize) {
    MenuTile tile(QStringLiteral("ETA"), QStringLiteral("assets/images/icons/eta-icon.png"), [] {});
    auto *picture = tile.findChild<QLabel *>(QStringLiteral("tilePicture"));
    ASSERT_NE(picture, nullptr);
    const QPixmap shown = picture->pixmap();
    ASSERT_FALSE(shown.isNull());
    // Device independent size is pixels divided by the ratio, so 64 pixels at 1x and 128 at 2x
    // both pass.
    EXPECT_EQ(shown.deviceIndependentSize().toSize(), QSize(64, 64));
}

// The fonts are registered over the executable's bytes in place, which only
// works while the resources hold them uncompressed.
TEST(ApplicationFontsTest, StoredUncompressedAndRegistered) {
    for (const char *path : {":/assets/fonts/mulish/Mulish-Regular.ttf", ":/assets/fonts/mulish/Mulish-ExtraBold.ttf",
                             ":/assets/fonts/MaterialIcons-Regular.ttf", ":/assets/fonts/Eva-Icons.ttf"}) {
        SCOPED_TRACE(path);
        const QResource r(QString::fromLatin1(path));
        ASSERT_TRUE(r.isValid());
        EXPECT_EQ(r.compressionAlgorithm(), QResource::NoCompression);
    }
    ASSERT_TRUE(loadApplicationFonts());
    const QStringList families = QFontDatabase::families();
    EXPECT_TRUE(families.contains(QStringLiteral("Mulish")));
    EXPECT_TRUE(families.contains(QStringLiteral("Eva-Icons")) || families.contains(QStringLiteral("Eva Icons")))
        << qPrintable(families.join(QStringLiteral(", ")));
    // The styles are counted under the one family name; a weight registered under another family
    // would not count.
    EXPECT_TRUE(QFontDatabase::styles(QStringLiteral("Mulish")).size() >= 5)
        << qPrintable(QFontDatabase::styles(QStringLiteral("Mulish")).join(QStringLiteral(", ")));
}

}  // namespace
}  // namespace orrin
