#pragma once

// The user's settings of Quorin: QSettings of organisation and application "quorin"
// (~/.config/quorin/quorin.conf), the one place every setting is read and written.

#include <QString>
#include <QVariant>

namespace platform {

QVariant ReadSetting(const QString& key, const QVariant& fallback = QVariant());
// False when the settings could not be written (the old value stays).
bool WriteSetting(const QString& key, const QVariant& value);

} // namespace platform
