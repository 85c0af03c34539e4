#include "drawn/picture.h"

#include "platform/bounded_file.h"

#include <QBuffer>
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

Decoded Read(const QByteArray& bytes, bool storedFormatsOnly) {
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
    d.image = reader.read();
    if (d.image.isNull())
        d.error = reader.errorString();
    return d;
}

} // namespace

Decoded DecodePicture(const QByteArray& bytes) {
    return Read(bytes, true);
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
    const QString ext = extension.toLower();
    QByteArray format = "bmp";
    if (ext == QStringLiteral(".jpg") || ext == QStringLiteral(".jpeg"))
        format = "jpeg";
    else if (ext == QStringLiteral(".gif"))
        format = "gif";
    else if (ext == QStringLiteral(".tiff"))
        format = "tiff";
    else if (ext == QStringLiteral(".png"))
        format = "png";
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
    const QString all = QStringLiteral("全部文件 (*)");
    if (patterns.isEmpty())
        return all;
    return QStringLiteral("图片文件 (%1);;").arg(patterns.join(QLatin1Char(' '))) + all;
}

QString PictureFilter() {
    return PictureFilter(QImageReader::supportedImageFormats());
}

} // namespace drawn
