#include "platform/skin/skin_name.h"

#include "platform/bounded_file.h"
#include "platform/paths.h"
#include "platform/qtcore/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <string>
#include <unistd.h>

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

namespace {

// Marks a Skins folder whose seeding is complete: from then on the folder is the user's, and a
// shipped skin they removed does not come back.
const QString kSeededMark = QStringLiteral(".seeded");
const QString kSeedSuffix = QStringLiteral(".seed");

// Moves `from` to `to` unless something is at `to` already; the user's file always wins.
bool PlaceWithoutReplacing(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without that rename: a second name, then the first one goes.
    if (::link(source.constData(), target.constData()) != 0)
        return false;
    ::unlink(source.constData());
    return true;
}

// Copies one shipped skin under a temporary name and then into place, so that nobody ever sees
// half a skin. False when it could not be written (a full disk); true when it is there.
bool SeedSkin(const QString& from, const QDir& dir, const QString& name) {
    const QString target = dir.filePath(name);
    const QString temporary = dir.filePath(QLatin1Char('.') + name + kSeedSuffix);
    {
        // A new file of the user's: the shipped one may be read-only, the copy is theirs to change.
        QFile out(temporary);
        if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        const std::optional<std::string> bytes = platform::ReadBoundedFile(
            QFile::encodeName(from).toStdString(), platform::kSkinFileLimit, nullptr);
        const qint64 size = bytes ? static_cast<qint64>(bytes->size()) : 0;
        const bool written = bytes && out.write(bytes->data(), size) == size && out.flush() &&
                             ::fsync(out.handle()) == 0;
        out.close();
        if (!written || out.error() != QFileDevice::NoError) {
            QFile::remove(temporary);
            return !bytes; // a shipped file that cannot be read is no skin to wait for
        }
    }
    if (PlaceWithoutReplacing(temporary, target))
        return true;
    QFile::remove(temporary);
    return QFileInfo::exists(target) || QFileInfo(target).isSymLink();
}

// Copies every shipped skin that is not in the folder yet; true once all of them are there.
bool SeedShippedSkins(const QDir& dir) {
    // What a start that ended during seeding left.
    for (const QString& stale : dir.entryList(
             {QLatin1Char('.') + QStringLiteral("*") + kSeedSuffix}, QDir::Files | QDir::Hidden))
        QFile::remove(dir.filePath(stale));
    const QDir shipped(QString::fromStdString(platform::DataRoot()) + QStringLiteral("Skins"));
    const QStringList names =
        shipped.entryList({QStringLiteral("*.skn")}, QDir::Files | QDir::Readable, QDir::Name);
    bool complete = true;
    for (const QString& name : names) {
        const QFileInfo there(dir.filePath(name));
        if (there.exists() || there.isSymLink())
            continue;
        // The data root is outside input too: only what a skin can be is copied, so a pipe
        // never blocks the start and a huge file never fills the disk.
        if (platform::CheckBoundedFile(QFile::encodeName(shipped.filePath(name)).toStdString(),
                                       platform::kSkinFileLimit) != platform::FileFault::None)
            continue;
        complete = SeedSkin(shipped.filePath(name), dir, name) && complete;
    }
    return complete;
}

} // namespace

QString SkinsFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                           QStringLiteral("/Skins");
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return folder;
    const QString mark = dir.filePath(kSeededMark);
    // A start on a full disk copies what fits; a later one copies the rest.
    if (!QFileInfo::exists(mark) && SeedShippedSkins(dir)) {
        QFile made(mark);
        made.open(QIODevice::WriteOnly);
    }
    return folder;
}

} // namespace skin
