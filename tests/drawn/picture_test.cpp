// Pictures decoded to be shown: never larger than asked, their colours kept; a file imported
// keeps its own bytes when it already is in the format its name asks for.
#include "drawn/picture.h"
#include "drawn/png_rows.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Left half `left`, right half `right`.
QImage Halves(QSize size, QColor left, QColor right) {
    // The whole image gets the right colour and the left half is painted over it. An odd width
    // gives the spare column to the right: 301 splits into 150 and 151.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(right);
    // The painter is a temporary that ends with this statement, so it has let go of the image
    // before the return.
    QPainter(&image).fillRect(0, 0, size.width() / 2, size.height(), left);
    return image;
}

// An empty result marks the test as failed but does not stop it; the caller goes on with the empty
// bytes.
QByteArray Encoded(const QImage& image, const char* format) {
    const QByteArray bytes = drawn::EncodePicture(image, format);
    EXPECT_FALSE(bytes.isEmpty());
    return bytes;
}

// Two steps per channel leave room for the rounding of averaged pixels; `where` names the case in
// the failure message.
void ExpectNear(QColor got, QColor want, const char* where) {
    EXPECT_LE(std::abs(got.red() - want.red()), 2) << where;
    EXPECT_LE(std::abs(got.green() - want.green()), 2) << where;
    EXPECT_LE(std::abs(got.blue() - want.blue()), 2) << where;
    EXPECT_LE(std::abs(got.alpha() - want.alpha()), 2) << where;
}

// The picture keeps its proportions inside the bound and fractions are cut off: 301 by 977 in 64
// by 64 gives a height of 64 and a width of 301 * 64 / 977 = 19.7, so 19.
TEST(PictureShown, ALargePictureIsDecodedNoLargerThanTheBoundWithItsColours) {
    const struct {
        const char* format;
        QSize size;
        QSize bound;
        QSize shown;
    } cases[] = {
        {"png", {800, 400}, {100, 100}, {100, 50}}, // rows shrunk as they come
        {"png", {301, 977}, {64, 64}, {19, 64}},    // sizes that do not divide
        {"bmp", {800, 400}, {100, 100}, {100, 50}}, // Qt's reader, scaled
        {"png", {80, 40}, {100, 100}, {80, 40}},    // smaller than the bound: as it is
    };
    for (const auto& c : cases) {
        const QImage source = Halves(c.size, QColor(220, 20, 20), QColor(20, 20, 220));
        const drawn::Decoded d = drawn::DecodePictureShown(Encoded(source, c.format), c.bound);
        ASSERT_FALSE(d.image.isNull()) << c.format << " " << d.error.toStdString();
        EXPECT_EQ(d.image.size(), c.shown) << c.format;
        const int y = d.image.height() / 2;
        // The samples lie one pixel in from either side, far from the middle, where the two
        // colours may mix.
        ExpectNear(d.image.pixelColor(1, y), QColor(220, 20, 20), c.format);
        ExpectNear(d.image.pixelColor(d.image.width() - 2, y), QColor(20, 20, 220), c.format);
    }
}

// Shrinking 400 to 10 averages blocks of 40 by 40, in which 20 columns are opaque green and 20
// transparent black. The opacity becomes 255 / 2, rounded to 128, while green stays at 200;
// averaging without regard to opacity would darken it to 100.
TEST(PictureShown, TransparencyIsAveragedWithItsColour) {
    // Every other column transparent: the shrunk pixel is the colour at half its opacity.
    QImage source(400, 400, QImage::Format_ARGB32);
    for (int x = 0; x < source.width(); ++x)
        for (int y = 0; y < source.height(); ++y)
            source.setPixelColor(x, y, x % 2 ? QColor(0, 0, 0, 0) : QColor(0, 200, 0, 255));
    QString error;
    const std::optional<QImage> shrunk =
        drawn::ReadPngShrunk(Encoded(source, "png"), QSize(10, 10), &error);
    // Two things are asked in turn: that the optional holds a value, and that the image in it is
    // not null. The error text belongs to the second.
    ASSERT_TRUE(shrunk.has_value());
    ASSERT_FALSE(shrunk->isNull()) << error.toStdString();
    ExpectNear(shrunk->pixelColor(5, 5), QColor(0, 200, 0, 128), "the middle");
}

TEST(PictureShown, ADamagedPngIsRefusedWithAReason) {
    const QByteArray whole = Encoded(Halves({800, 400}, Qt::red, Qt::blue), "png");
    // The cuts fall just after the header, in the middle and near the end. The last 20 bytes are
    // the 12 of the closing IEND chunk and 8 before it, so even a nearly whole file must give an
    // error and no partial picture.
    for (const qsizetype cut : {qsizetype{40}, whole.size() / 2, whole.size() - 20}) {
        const drawn::Decoded d = drawn::DecodePictureShown(whole.left(cut), QSize(100, 100));
        EXPECT_TRUE(d.image.isNull()) << cut;
        EXPECT_FALSE(d.error.isEmpty()) << cut;
    }
}

// The extension chooses the stored format and the content decides whether the bytes can be kept.
// PNG data named .bmp is encoded anew, and a .tif is stored as BMP even though its content matches
// its name.
TEST(PicturePrepared, AFileInItsNamedFormatIsStoredAsItStands) {
    QTemporaryDir dir;
    const QImage source = Halves({600, 300}, Qt::red, Qt::blue);
    const struct {
        const char* file;
        const char* content;
        const char* stored;
        bool sameBytes;
    } cases[] = {
        {"a.png", "png", "png", true},
        {"a.jpg", "jpeg", "jpeg", true},
        {"a.bmp", "png", "bmp", false}, // the name asks for BMP: encoded as one
        {"a.tif", "tiff", "bmp", false},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        const QByteArray bytes = Encoded(source, c.content);
        {
            // The file is closed at the end of this block, so its bytes are written out before
            // PreparePicture opens it.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        const QString name = QString::fromLatin1(c.file);
        const drawn::PreparedPicture p =
            drawn::PreparePicture(path, name.mid(name.lastIndexOf(QLatin1Char('.'))), {60, 60});
        ASSERT_TRUE(p.error.isEmpty()) << c.file << p.error.toStdString();
        EXPECT_EQ(p.shown.size(), QSize(60, 30)) << c.file;
        EXPECT_EQ(p.format, QByteArray(c.stored)) << c.file;
        EXPECT_EQ(p.stored == bytes, c.sameBytes) << c.file;
        QBuffer buffer;
        buffer.setData(p.stored);
        buffer.open(QIODevice::ReadOnly);
        // The buffer has no file name, so the reader finds the format from the bytes alone.
        QImageReader reader(&buffer);
        EXPECT_EQ(reader.format(), QByteArray(c.stored)) << c.file;
        EXPECT_EQ(reader.size(), QSize(600, 300)) << c.file; // the whole picture is kept
    }
}

// Both a file with the wrong content and a file that does not exist must come back with an error
// text; the caller can go by that text alone.
TEST(PicturePrepared, AFileThatIsNoPictureIsToldAndStoresNothing) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.png"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture at all");
    }
    const drawn::PreparedPicture p = drawn::PreparePicture(path, QStringLiteral(".png"), {60, 60});
    EXPECT_FALSE(p.error.isEmpty());
    EXPECT_TRUE(p.stored.isEmpty());
    EXPECT_TRUE(p.shown.isNull());
    EXPECT_FALSE(drawn::PreparePicture(dir.filePath(QStringLiteral("none.png")),
                                       QStringLiteral(".png"), {60, 60})
                     .error.isEmpty());
}

} // namespace
