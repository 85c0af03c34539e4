/*
 * Sets the starting values of the drawing resources: both fonts come from FaceFont, so they carry
 * its fallback families, and the colour fill replaces zeroed entries, whose alpha of 0 would be
 * fully transparent.
 */
#include "drawn/gdi_base.h"

#include "drawn/font_record.h"
#include "drawn/gdi_data.h"

CGDIBase::CGDIBase()
    : textFont(drawn::FaceFont(QStringLiteral("宋体"), 12)),
      boldTextFont(drawn::FaceFont(QStringLiteral("宋体"), 12)) {
    colors.fill(0xFF000000u);
}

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
