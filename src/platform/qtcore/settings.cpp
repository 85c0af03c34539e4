#include "platform/qtcore/settings.h"

#include "platform/qtcore/user_notice.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {

namespace {

// Why the file at `path` cannot be the settings file; "" when it can (absent included).
// Nothing is opened: a pipe would block, a device would be read without end.
QString RefusalOf(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    struct stat entry {};
    if (::lstat(native.constData(), &entry) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return QString(); // made at the first write, or that write fails and is told
        return QCoreApplication::translate("Settings", "无法检查（%1）")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    const bool link = S_ISLNK(entry.st_mode);
    struct stat target {};
    if (::stat(native.constData(), &target) != 0)
        return link ? QCoreApplication::translate("Settings", "是指向不存在之处的链接")
                    : QCoreApplication::translate("Settings", "无法检查");
    // A link to a regular file (a dotfiles folder) is written through, as an editor would.
    if (!S_ISREG(target.st_mode))
        return link ? QCoreApplication::translate("Settings", "是指向非普通文件的链接")
                    : QCoreApplication::translate("Settings", "不是普通文件");
    if (static_cast<std::uint64_t>(target.st_size) > kSettingsFileLimit)
        return QCoreApplication::translate("Settings", "大于 1 MB");
    // Written back without what could not be read, its other settings would be lost.
    if (::access(native.constData(), R_OK) != 0)
        return QCoreApplication::translate("Settings", "无法读取");
    return QString();
}

QString StatusText(QSettings::Status status) {
    return status == QSettings::FormatError
               ? QCoreApplication::translate("Settings", "其内容无法解析")
               : QCoreApplication::translate("Settings", "没有写入权限，或磁盘已满");
}

} // namespace

SettingsStore::SettingsStore(QString path, std::function<void(const QString&)> tell)
    : path_(std::move(path)), tell_(std::move(tell)) {}

bool SettingsStore::UseFile() {
    if (inMemory_)
        return false;
    const QString refusal = RefusalOf(path_);
    if (refusal.isEmpty())
        return true;
    inMemory_ = true;
    tell_(QCoreApplication::translate("Settings",
                                      "设置文件 %1 %2；文件保持原样，本次运行的设置只保存在内存中")
              .arg(path_, refusal));
    return false;
}

QVariant SettingsStore::Read(const QString& key, const QVariant& fallback) {
    if (!UseFile())
        return known_.value(key, fallback);
    const QSettings settings(path_, QSettings::IniFormat);
    if (!settings.contains(key))
        return fallback;
    const QVariant value = settings.value(key);
    known_.insert(key, value);
    return value;
}

bool SettingsStore::Write(const QString& key, const QVariant& value) {
    if (!UseFile()) {
        known_.insert(key, value);
        return true;
    }
    QSettings settings(path_, QSettings::IniFormat);
    const bool had = settings.contains(key);
    const QVariant old = settings.value(key);
    settings.setValue(key, value);
    settings.sync();
    const QSettings::Status status = settings.status();
    if (status == QSettings::NoError) {
        known_.insert(key, value);
        return true;
    }
    // QSettings keeps an unwritten value in a cache that every later QSettings of this file
    // reads: put the stored one back, so that what is read is what the next start will read.
    if (had)
        settings.setValue(key, old);
    else
        settings.remove(key);
    if (!writeFailureTold_) {
        writeFailureTold_ = true;
        tell_(QCoreApplication::translate(
                  "Settings", "无法写入设置文件 %1（%2）；本次运行中更改的设置保持原来保存的值")
                  .arg(path_, StatusText(status)));
    }
    return false;
}

QString SettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/quorin/quorin.conf");
}

namespace {

// Named here rather than taken from the application object, so that a setting is found in the
// same file whoever reads it, a test or a tool included. Fixed at first use, as QSettings'
// own folder is.
SettingsStore& UserSettings() {
    static SettingsStore store(SettingsPath(), TellUser);
    return store;
}

} // namespace

QVariant ReadSetting(const QString& key, const QVariant& fallback) {
    return UserSettings().Read(key, fallback);
}

QVariant PeekSetting(const QString& key, const QVariant& fallback) {
    SettingsStore quiet(SettingsPath(), [](const QString&) {});
    return quiet.Read(key, fallback);
}

bool WriteSetting(const QString& key, const QVariant& value) {
    return UserSettings().Write(key, value);
}

bool SettingsInMemory() {
    return UserSettings().InMemory();
}

} // namespace platform
