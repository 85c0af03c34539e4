/*
 * Shrinks a PNG held in memory while its rows are decoded, so that one source row, one row of sums
 * and the result are held instead of the whole picture. ReadPngShrunk hands a Shrink to Decode,
 * which drives libpng; the callbacks reach the same Shrink through libpng's io and error pointers.
 * Decode adds each source pixel to the sums of its target column, and Flush turns the sums into a
 * line of the result when the target row changes.
 */
#include "drawn/png_rows.h"

#include <QtEndian>

#include <png.h>

#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <vector>

namespace drawn {

namespace {

// Everything the decoding touches lives here, out of the frame that setjmp saves.
struct Shrink {
    const QByteArray* bytes = nullptr;
    qsizetype at = 0;
    char message[200] = {};
    QImage out;
    std::vector<std::uint64_t> sums; // premultiplied R, G, B, A and a count per output column
    std::vector<png_byte> row;
};

void ReadBytes(png_structp png, png_bytep into, png_size_t length) {
    auto* s = static_cast<Shrink*>(png_get_io_ptr(png));
    if (static_cast<qsizetype>(length) > s->bytes->size() - s->at)
        png_error(png, "the picture ends early");
    std::memcpy(into, s->bytes->constData() + s->at, length);
    s->at += static_cast<qsizetype>(length);
}

void Fail(png_structp png, png_const_charp message) {
    auto* s = static_cast<Shrink*>(png_get_error_ptr(png));
    // The last byte stays zero from the initialiser, so a longer message is cut but still
    // terminated.
    std::strncpy(s->message, message, sizeof s->message - 1);
    // libpng's error handler must not return; this lands at the setjmp in Decode.
    png_longjmp(png, 1);
}

void Ignore(png_structp, png_const_charp) {}

void Flush(Shrink& s, int y) {
    auto* line = reinterpret_cast<std::uint32_t*>(s.out.scanLine(y));
    for (int x = 0; x < s.out.width(); ++x) {
        std::uint64_t* cell = &s.sums[static_cast<size_t>(x) * 5];
        // A column that no source pixel fell into has count 0; dividing by 1 leaves it
        // transparent.
        const std::uint64_t n = cell[4] ? cell[4] : 1;
        const auto channel = [&](int i) { return static_cast<std::uint32_t>(cell[i] / n); };
        line[x] =
            qToLittleEndian(channel(0) | channel(1) << 8 | channel(2) << 16 | channel(3) << 24);
        std::memset(cell, 0, 5 * sizeof *cell);
    }
}

// 0 after a whole picture, 1 after an error, 2 for an interlaced one. Only plain data lives in
// this frame, so a longjmp out of libpng skips no destructor.
int Decode(Shrink& s, QSize size) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s, Fail, Ignore);
    if (!png)
        return 1;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return 1;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return 1;
    }
    png_set_read_fn(png, &s, ReadBytes);
    png_read_info(png, info);
    // Interlaced rows come in several passes, not finished from top to bottom, so they cannot be
    // summed band by band.
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
        png_destroy_read_struct(&png, &info, nullptr);
        return 2;
    }
    // Every kind of PNG as 8-bit RGBA.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * 4)
        png_error(png, "an unexpected row layout");
    s.row.resize(std::size_t{width} * 4);
    s.out = QImage(size, QImage::Format_RGBA8888_Premultiplied);
    if (s.out.isNull())
        png_error(png, "no memory for the shrunk picture");
    s.sums.assign(static_cast<size_t>(size.width()) * 5, 0);
    int band = 0;
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, s.row.data(), nullptr);
        // With 10 source rows and 4 target rows, rows 0-2 go to 0, 3-4 to 1, 5-7 to 2 and 8-9 to
        // 3. No target is skipped as long as the size is no taller than the picture.
        const int target = static_cast<int>(std::uint64_t{y} * size.height() / height);
        if (target != band) {
            Flush(s, band);
            band = target;
        }
        for (png_uint_32 x = 0; x < width; ++x) {
            const png_byte* p = &s.row[std::size_t{x} * 4];
            const std::uint32_t a = p[3];
            std::uint64_t* cell =
                &s.sums[static_cast<size_t>(std::uint64_t{x} * size.width() / width) * 5];
            // Rounded premultiplying: 200 at alpha 128 gives 25727 / 255 = 100. Weighting by alpha
            // keeps the colour of transparent pixels out of the average.
            cell[0] += (p[0] * a + 127) / 255;
            cell[1] += (p[1] * a + 127) / 255;
            cell[2] += (p[2] * a + 127) / 255;
            cell[3] += a;
            cell[4] += 1;
        }
    }
    // No later row follows to trigger the flush of the last band.
    Flush(s, band);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return 0;
}

} // namespace

std::optional<QImage> ReadPngShrunk(const QByteArray& bytes, QSize size, QString* error) {
    if (size.isEmpty()) {
        *error = QStringLiteral("an empty size");
        return QImage();
    }
    Shrink s;
    s.bytes = &bytes;
    const int result = Decode(s, size);
    // No error is set here: nullopt tells the caller to decode another way, while a null image
    // means failure.
    if (result == 2)
        return std::nullopt;
    if (result == 1) {
        *error = QString::fromUtf8(s.message[0] ? s.message : "not a PNG picture");
        return QImage();
    }
    return s.out;
}

} // namespace drawn
