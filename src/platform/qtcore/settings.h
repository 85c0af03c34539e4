#pragma once

// The user's settings of Quorin: the INI file ~/.config/quorin/quorin.conf (QSettings), the
// one place every setting is read and written.
//
// The file is used only while it is absent or a regular file of at most kSettingsFileLimit
// bytes. Anything else under its name (a link to a device, a pipe, a directory, a huge file)
// is never opened, so that it can neither hang the start nor be written over: the settings
// then live in memory for the rest of the run, and one line says so.

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <cstdint>
#include <functional>

namespace platform {

inline constexpr std::uint64_t kSettingsFileLimit = 1u << 20;

// The settings kept in one INI file. Problems are handed to `tell`, each kind once.
class SettingsStore {
public:
    SettingsStore(QString path, std::function<void(const QString&)> tell);

    QVariant Read(const QString& key, const QVariant& fallback);
    // True when the value now holds: written to the file, or kept in memory for the run once
    // the file has been refused. False when writing the file failed: the stored value stays
    // and is what Read gives.
    bool Write(const QString& key, const QVariant& value);

    const QString& Path() const { return path_; }
    // Whether the file has been refused and the settings live in memory.
    bool InMemory() const { return inMemory_; }

private:
    // Checks the file before each use; refuses it for the rest of the run when it is no
    // longer fit.
    bool UseFile();

    QString path_;
    std::function<void(const QString&)> tell_;
    bool inMemory_ = false;
    bool writeFailureTold_ = false;
    QVariantMap known_; // every value read or written so far: the memory once refused
};

// <XDG config folder>/quorin/quorin.conf.
QString SettingsPath();

QVariant ReadSetting(const QString& key, const QVariant& fallback = QVariant());
// As ReadSetting, but a problem with the file is not told here: the first ReadSetting or
// WriteSetting tells it (for what must be read before the interface can speak).
QVariant PeekSetting(const QString& key, const QVariant& fallback = QVariant());
// False when the settings file could not be written (the old value stays; told once).
bool WriteSetting(const QString& key, const QVariant& value);
// Whether the settings file has been refused this run: what is written then lasts for the run
// only.
bool SettingsInMemory();

} // namespace platform
