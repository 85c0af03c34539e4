#include "platform/qtcore/settings.h"

#include <QSettings>

namespace platform {

namespace {

// Named here rather than taken from the application object, so that a setting is found
// under the same name whoever reads it, a test or a tool included.
QString Name() {
    return QStringLiteral("quorin");
}

} // namespace

QVariant ReadSetting(const QString& key, const QVariant& fallback) {
    return QSettings(Name(), Name()).value(key, fallback);
}

bool WriteSetting(const QString& key, const QVariant& value) {
    QSettings settings(Name(), Name());
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

} // namespace platform
