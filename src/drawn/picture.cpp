#include "drawn/picture.h"

#include "drawn/png_rows.h"
#include "platform/bounded_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>

#include <optional>
#include <string>

namespace drawn {

namespace {

// What the skins store; GDI+ on Windows reads these from a stream, and they are the formats
// whose decoders a hostile skin may reach.
bool IsStoredFormat(const QByteArray& format) {
    return format == "bmp" || format == "jpeg" || format == "gif" || format == "tiff" ||
           format == "png";
}

// The format an extension names, before any fallback for want of a writer.
QByteArray NamedFormat(const QString& extension) {
    const QString ext = extension.toLower();
    if (ext == QStringLiteral(".jpg") || ext == QStringLiteral(".jpeg"))
        return "jpeg";
    if (ext == QStringLiteral(".gif"))
        return "gif";
    if (ext == QStringLiteral(".tiff"))
        return "tiff";
    if (ext == QStringLiteral(".png"))
        return "png";
    return "bmp";
}

// `bound` invalid: the whole picture; otherwise at most `bound`, aspect kept.
Decoded Read(const QByteArray& bytes, bool storedFormatsOnly, QSize bound = QSize()) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kPictureLimitMb);
    Decoded d;
    const QByteArray format = reader.format();
    if (format.isEmpty() || (storedFormatsOnly && !IsStoredFormat(format))) {
        d.error = storedFormatsOnly ? QStringLiteral("not a BMP, JPEG, GIF, TIFF or PNG picture")
                                    : QStringLiteral("not a picture");
        return d;
    }
    // The header's size decides before any pixel memory is taken, whatever the decoder does
    // with the allocation limit.
    const QSize size = reader.size();
    if (size.isValid() &&
        static_cast<qint64>(size.width()) * size.height() * 4 > qint64{kPictureLimitMb} << 20) {
        d.error = QStringLiteral("%1 × %2 pixels, more than %3 MB decoded")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(kPictureLimitMb);
        return d;
    }
    if (bound.isValid() && size.isValid() &&
        (size.width() > bound.width() || size.height() > bound.height())) {
        const QSize shrunk = size.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        // Qt's PNG reader decodes the whole picture before it scales; rows shrunk as they
        // come take a row's memory.
        if (format == "png") {
            if (std::optional<QImage> image = ReadPngShrunk(bytes, shrunk, &d.error)) {
                d.image = *image;
                return d;
            }
        }
        reader.setScaledSize(shrunk);
    }
    d.image = reader.read();
    if (d.image.isNull())
        d.error = reader.errorString();
    return d;
}

} // namespace

Decoded DecodePicture(const QByteArray& bytes) {
    return Read(bytes, true);
}

Decoded DecodePictureShown(const QByteArray& bytes, QSize bound) {
    return Read(bytes, true, bound);
}

PreparedPicture PreparePicture(const QString& path, const QString& extension, QSize bound) {
    PreparedPicture p;
    platform::FileFault fault = platform::FileFault::None;
    const std::optional<std::string> file = platform::ReadBoundedFile(
        QFile::encodeName(path).toStdString(), platform::kSkinFileLimit, &fault);
    if (!file) {
        p.error = QString::fromUtf8(platform::FileFaultText(fault));
        return p;
    }
    const QByteArray bytes(file->data(), static_cast<qsizetype>(file->size()));
    // Found by content, as a picture stream is: the name may say another format.
    const Decoded shown = Read(bytes, false, bound);
    if (shown.image.isNull()) {
        p.error = shown.error;
        return p;
    }
    p.shown = shown.image;
    p.format = StoredFormat(extension);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    if (QImageReader(&buffer).format() == NamedFormat(extension)) {
        // Already what the stream keeps: the user's own file, without a decode at full size.
        p.format = NamedFormat(extension);
        p.stored = bytes;
        return p;
    }
    const Decoded whole = Read(bytes, false);
    if (!whole.image.isNull())
        p.stored = EncodePicture(whole.image, p.format);
    return p;
}

Decoded DecodePictureFile(const QString& path) {
    platform::FileFault fault = platform::FileFault::None;
    const std::optional<std::string> bytes = platform::ReadBoundedFile(
        QFile::encodeName(path).toStdString(), platform::kSkinFileLimit, &fault);
    if (!bytes)
        return {QImage(), QString::fromUtf8(platform::FileFaultText(fault))};
    // Found by content, as a picture stream is: the name may say another format.
    return Read(QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size())),
                false);
}

QByteArray StoredFormat(const QString& extension) {
    QByteArray format = NamedFormat(extension);
    if (!QImageWriter::supportedImageFormats().contains(format))
        format = "png";
    return format;
}

QByteArray EncodePicture(const QImage& image, const QByteArray& format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return {};
    return bytes;
}

QString PictureFilter(const QList<QByteArray>& readable) {
    static const char* const kExtensions[] = {"bmp", "gif",  "jpg", "jpeg", "png",
                                              "tif", "tiff", "wmf", "emf"};
    QStringList patterns;
    for (const char* extension : kExtensions)
        if (readable.contains(QByteArray(extension)))
            patterns << QStringLiteral("*.") + QString::fromLatin1(extension);
    const QString all = QCoreApplication::translate("Picture", "全部文件 (*)");
    if (patterns.isEmpty())
        return all;
    return QCoreApplication::translate("Picture", "图片文件 (%1);;")
               .arg(patterns.join(QLatin1Char(' '))) +
           all;
}

QString PictureFilter() {
    return PictureFilter(QImageReader::supportedImageFormats());
}

} // namespace drawn
