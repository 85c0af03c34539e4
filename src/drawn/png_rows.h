#pragma once

// A PNG read one row at a time and shrunk as it goes: an 8192 × 8192 picture to be shown in a
// view never takes its 256 MB of decoded pixels, only a row and the shrunk result.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace drawn {

// `bytes` decoded to `size` (premultiplied RGBA, each pixel the mean of the pixels it covers).
// Null image with `error` set for a damaged PNG; nullopt when the PNG is interlaced (its rows
// do not come in order), which the caller reads another way.
std::optional<QImage> ReadPngShrunk(const QByteArray& bytes, QSize size, QString* error);

} // namespace drawn
