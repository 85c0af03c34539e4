#include "platform/qtcore/settings.h"

#include "platform/qtcore/user_notice.h"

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
        return QStringLiteral("cannot be examined (%1)")
            .arg(QString::fromLocal8Bit(std::strerror(errno)));
    }
    const bool link = S_ISLNK(entry.st_mode);
    struct stat target {};
    if (::stat(native.constData(), &target) != 0)
        return link ? QStringLiteral("is a link that leads nowhere")
                    : QStringLiteral("cannot be examined");
    // A link to a regular file (a dotfiles folder) is written through, as an editor would.
    if (!S_ISREG(target.st_mode))
        return link ? QStringLiteral("is a link to something that is not a regular file")
                    : QStringLiteral("is not a regular file");
    if (static_cast<std::uint64_t>(target.st_size) > kSettingsFileLimit)
        return QStringLiteral("is larger than 1 MB");
    // Written back without what could not be read, its other settings would be lost.
    if (::access(native.constData(), R_OK) != 0)
        return QStringLiteral("cannot be read");
    return QString();
}

QString StatusText(QSettings::Status status) {
    return status == QSettings::FormatError ? QStringLiteral("its text cannot be parsed")
                                            : QStringLiteral("no right to write it, or no space");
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
    tell_(QStringLiteral("settings file %1 %2; it is left as it is and the settings of this run "
                         "stay in memory")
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
        tell_(QStringLiteral("cannot write settings file %1 (%2); settings changed in this run "
                             "keep their stored values")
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

bool WriteSetting(const QString& key, const QVariant& value) {
    return UserSettings().Write(key, value);
}

} // namespace platform
