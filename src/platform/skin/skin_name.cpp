#include "platform/skin/skin_name.h"

#include "platform/bounded_file.h"
#include "platform/paths.h"
#include "platform/qtcore/settings.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace skin {

namespace {

const QString kKey = QStringLiteral("SkinName");

bool IsPlainFileName(const QString& name) {
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QStringLiteral(".."));
}

} // namespace

QString DefaultSkinName() {
    return QStringLiteral("普通风格.skn");
}

QString ReadSkinName() {
    const QString name = platform::ReadSetting(kKey).toString();
    return IsPlainFileName(name) ? name : QString();
}

bool WriteSkinName(const QString& name) {
    return platform::WriteSetting(kKey, name);
}

QString CurrentSkinName() {
    const QString name = ReadSkinName();
    return name.isEmpty() ? DefaultSkinName() : name;
}

QString CurrentSkinPath() {
    return SkinsFolder() + QLatin1Char('/') + CurrentSkinName();
}

QString SkinsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           QStringLiteral("/Skins");
    QDir dir(folder);
    if (dir.exists() || !dir.mkpath(QStringLiteral(".")))
        return folder;
    const QDir shipped(QString::fromStdString(platform::DataRoot()) + QStringLiteral("Skins"));
    const QStringList names =
        shipped.entryList({QStringLiteral("*.skn")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QString& name : names) {
        // The data root is outside input too: only what a skin can be is copied, so a pipe
        // never blocks the start and a huge file never fills the disk.
        if (platform::CheckBoundedFile(QFile::encodeName(shipped.filePath(name)).toStdString(),
                                       platform::kSkinFileLimit) != platform::FileFault::None)
            continue;
        // The shipped files may be read-only; the user's copies are theirs to change.
        if (QFile::copy(shipped.filePath(name), dir.filePath(name)))
            QFile::setPermissions(dir.filePath(name), QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ReadGroup | QFile::ReadOther);
    }
    return folder;
}

} // namespace skin
