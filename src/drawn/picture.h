#pragma once

// The background pictures of the drawn views: decoded with a size limit, stored in the skin
// in the format the file's extension names.

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace drawn {

// Pictures are refused above this many megabytes of decoded image, reckoned at four bytes a
// pixel from the size the picture's header gives, before anything is decoded.
inline constexpr int kPictureLimitMb = 256;

struct Decoded {
    QImage image; // null when the picture could not be read
    QString error;
};

// A picture stream of the skin: one of the formats the skins store (BMP, JPEG, GIF, TIFF,
// PNG); any other content is no picture.
Decoded DecodePicture(const QByteArray& bytes);
// A picture file to import, in any format Qt reads: only a regular file of at most
// platform::kSkinFileLimit is read, without blocking.
Decoded DecodePictureFile(const QString& path);

// The open-file filter of the picture command: the picture extensions (bmp, gif, jpg, jpeg,
// png, tif, tiff, wmf, emf, in that order) whose format is among `readable` (Qt's format
// names, lower case), then all files. A format nothing here decodes is not offered.
QString PictureFilter(const QList<QByteArray>& readable);
// The filter for the formats this Qt reads.
QString PictureFilter();

// The format a picture is stored in for an extension (".jpg", ".gif", ...): jpeg for ".jpg"
// and ".jpeg", gif, tiff, png by name, bmp for anything else. A format Qt cannot write
// (it writes no GIF) is stored as png.
QByteArray StoredFormat(const QString& extension);
// The image encoded in `format`; empty when encoding fails.
QByteArray EncodePicture(const QImage& image, const QByteArray& format);

} // namespace drawn
