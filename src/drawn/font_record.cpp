#include "drawn/font_record.h"

#include "platform/gbk.h"
#include "platform/qtcore/gbk_text.h"

#include <QFontInfo>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace drawn {

namespace {

constexpr std::uint8_t kGb2312Charset = 134;
constexpr int kDefaultPixels = 16; // 12 points at 96 dots per inch
// The largest character height a view font is drawn at. A record may hold any int32 (a
// damaged skin: INT_MIN, or a height that overflows once scaled), so a height is brought
// within what a font can be before anything is computed from it. A positive height is a
// cell height, a little taller than its characters.
constexpr int kMaxPixels = 1000;
constexpr int kMaxCellPixels = 2 * kMaxPixels;
const QString kFallback = QStringLiteral("Noto Sans CJK SC");

} // namespace

QStringList FamiliesFor(const QString& face) {
    static const struct {
        const char* windows;
        const char* installed[2];
    } kMap[] = {
        {"宋体", {"Noto Serif CJK SC", "AR PL UMing CN"}},
        {"新宋体", {"Noto Serif CJK SC", "AR PL UMing CN"}},
        {"SimSun", {"Noto Serif CJK SC", "AR PL UMing CN"}},
        {"楷体_GB2312", {"AR PL UKai CN", "Noto Serif CJK SC"}},
        {"楷体", {"AR PL UKai CN", "Noto Serif CJK SC"}},
        {"KaiTi", {"AR PL UKai CN", "Noto Serif CJK SC"}},
        {"黑体", {"Noto Sans CJK SC", nullptr}},
        {"SimHei", {"Noto Sans CJK SC", nullptr}},
        {"微软雅黑", {"Noto Sans CJK SC", nullptr}},
        {"Microsoft YaHei", {"Noto Sans CJK SC", nullptr}},
    };
    QStringList families;
    for (const auto& m : kMap) {
        if (face.compare(QString::fromUtf8(m.windows), Qt::CaseInsensitive) != 0)
            continue;
        for (const char* f : m.installed) {
            if (f)
                families << QString::fromUtf8(f);
        }
    }
    if (families.isEmpty() && !face.isEmpty())
        families << face;
    if (!families.contains(kFallback))
        families << kFallback;
    return families;
}

QFont FaceFont(const QString& face, qreal points) {
    QFont font;
    font.setFamilies(FamiliesFor(face));
    font.setPointSizeF(points);
    return font;
}

QString FaceName(const LogFontA& logfont) {
    const size_t n = strnlen(logfont.faceName, sizeof logfont.faceName);
    return platform::FromGbk(std::string_view(logfont.faceName, n));
}

QFont FontFromLogFont(const LogFontA& lf) {
    QFont font;
    font.setFamilies(FamiliesFor(FaceName(lf)));
    int pixels = kDefaultPixels;
    const int height = std::clamp(lf.height, -kMaxPixels, kMaxCellPixels);
    if (height < 0) {
        pixels = -height;
    } else if (height > 0) {
        // A positive height is the cell height: the character height is what is left
        // after the font's own leading.
        QFont probe = font;
        probe.setPixelSize(100);
        const qreal cell = QFontMetricsF(probe).height();
        pixels = cell > 0 ? static_cast<int>(std::lround(height * 100 / cell)) : height;
    }
    font.setPixelSize(std::clamp(pixels, 1, kMaxPixels));
    if (lf.weight > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp<int>(lf.weight, 1, 1000)));
    font.setItalic(lf.italic != 0);
    font.setUnderline(lf.underline != 0);
    font.setStrikeOut(lf.strikeOut != 0);
    return font;
}

LogFontA LogFontFromFont(const QFont& font) {
    LogFontA lf;
    int pixels = font.pixelSize();
    if (pixels <= 0)
        pixels = static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0));
    lf.height = -std::max(pixels, 1);
    lf.weight = font.weight();
    lf.italic = font.italic() ? 1 : 0;
    lf.underline = font.underline() ? 1 : 0;
    lf.strikeOut = font.strikeOut() ? 1 : 0;
    lf.charSet = kGb2312Charset;
    const QString family = font.families().isEmpty() ? font.family() : font.families().first();
    const QByteArray gbk = platform::ToGbk(family);
    // Cut at a character boundary so the last character stays whole.
    int n = 0;
    while (n < gbk.size()) {
        const int len = platform::IsGbkLeadByte(static_cast<unsigned char>(gbk[n])) ? 2 : 1;
        if (n + len > static_cast<int>(sizeof lf.faceName) - 1)
            break;
        n += len;
    }
    std::memcpy(lf.faceName, gbk.constData(), static_cast<size_t>(n));
    return lf;
}

} // namespace drawn
