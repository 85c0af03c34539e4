/*
 * Keeps a view's look consistent while it moves between the skin's record and Qt's drawing types.
 * Font changes go through SetFont, which rebuilds the bold twin and both drawing fonts from one
 * record; Apply ends there too. Record() is the way back and writes the regular font, since the
 * bold one can be derived again.
 */
#include "drawn/gdi_data.h"

#include "drawn/font_record.h"

namespace drawn {

LogFontA DefaultLogFont() {
    LogFontA lf;
    lf.height = -16;
    lf.weight = 400;
    lf.charSet = 134;                       // GB2312
    const char face[] = "\xCB\xCE\xCC\xE5"; // 宋体 in GBK
    static_assert(sizeof face <= sizeof lf.faceName);
    for (size_t i = 0; i < sizeof face; ++i)
        lf.faceName[i] = face[i];
    return lf;
}

} // namespace drawn

namespace {
constexpr std::int32_t kBold = 700;
}

CGDIData::CGDIData(const Colors& defaultColors)
    : textFont_(drawn::FaceFont(QStringLiteral("宋体"), 12)),
      boldTextFont_(drawn::FaceFont(QStringLiteral("宋体"), 12)), hFont_(drawn::DefaultLogFont()),
      hBoldFont_(drawn::DefaultLogFont()) {
    hBoldFont_.weight = kBold;
    // SetColor adds the alpha, so a default given without it is still drawn opaque.
    for (int i = 0; i < kColors; ++i)
        SetColor(i, defaultColors[static_cast<size_t>(i)]);
    // Frame parameters for a view whose skin has no record yet.
    params_[kCornerWidth] = 16;
    params_[kCornerHeight] = 16;
    params_[kBorderWidth] = 2;
    params_[kShadowOffset] = 4;
}

void CGDIData::Apply(const PropertyRecord& record) {
    for (int i = 0; i < kColors; ++i)
        colors_[static_cast<size_t>(i)] = ArgbOf(record.colors[static_cast<size_t>(i)]);
    for (int i = 0; i < kParams; ++i)
        params_[static_cast<size_t>(i)] = record.params[static_cast<size_t>(i)];
    flags_ = record.flags;
    SetFont(record.font);
}

PropertyRecord CGDIData::Record() const {
    PropertyRecord record;
    record.font = hFont_;
    for (int i = 0; i < kColors; ++i)
        record.colors[static_cast<size_t>(i)] = ColorRef(i);
    record.flags = flags_;
    // A parameter is a byte in the record: 300 & 0xFF is 44, so a value outside 0 to 255 comes
    // back changed.
    for (int i = 0; i < kParams; ++i)
        record.params[static_cast<size_t>(i)] =
            static_cast<std::uint8_t>(params_[static_cast<size_t>(i)] & 0xFF);
    return record;
}

void CGDIData::SetFont(const LogFontA& logfont) {
    faceName_ = CStr(logfont.faceName, static_cast<int>(sizeof logfont.faceName));
    hFont_ = logfont;
    hBoldFont_ = logfont;
    // The twin differs in weight alone, whatever weight the record had.
    hBoldFont_.weight = kBold;
    textFont_ = drawn::FontFromLogFont(hFont_);
    boldTextFont_ = drawn::FontFromLogFont(hBoldFont_);
}

void CGDIData::SetColor(int slot, QRgb argb) {
    if (slot < 0 || slot >= kColors)
        return;
    colors_[static_cast<size_t>(slot)] = argb | 0xFF000000u;
}

// Changes one bit and leaves the other flags as the record gave them; the image itself stays.
void CGDIData::SetPictureOn(bool on) {
    if (on)
        flags_ |= PropertyRecord::kBackgroundPictureOn;
    else
        flags_ &= ~PropertyRecord::kBackgroundPictureOn;
}
