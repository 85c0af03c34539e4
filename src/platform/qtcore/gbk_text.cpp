/*
 * Carries text between QString and GBK bytes by way of UTF-8, passing explicit lengths so that a
 * NUL inside the text does not end it.
 */
#include "platform/qtcore/gbk_text.h"

#include "platform/gbk.h"

namespace platform {

QString FromGbk(std::string_view gbk) {
    const std::string utf8 = platform::GbkToUtf8(gbk);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QByteArray ToGbk(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const std::string gbk = platform::Utf8ToGbk(std::string_view(utf8.data(), utf8.size()));
    return QByteArray(gbk.data(), static_cast<qsizetype>(gbk.size()));
}

} // namespace platform
