#include "drawn/picture.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

namespace drawn {

namespace {

Decoded Read(QImageReader& reader) {
    reader.setAllocationLimit(kPictureLimitMb);
    Decoded d;
    d.image = reader.read();
    if (d.image.isNull())
        d.error = reader.errorString();
    return d;
}

} // namespace

Decoded DecodePicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return Read(reader);
}

Decoded DecodePictureFile(const QString& path) {
    QImageReader reader(path);
    return Read(reader);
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

} // namespace drawn
