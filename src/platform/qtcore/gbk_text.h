#pragma once

// Where GBK text meets Qt. Convention for signals between views and the container: GBK text
// crosses as a QByteArray holding the GBK bytes (no terminator), never as a QString.

#include <QByteArray>
#include <QString>

#include <string_view>

namespace platform {

QString FromGbk(std::string_view gbk);
inline QString FromGbk(const QByteArray& gbk) {
    return FromGbk(std::string_view(gbk.data(), gbk.size()));
}
QByteArray ToGbk(const QString& text);

} // namespace platform
