#include "progress/kept_progress.h"

#include "data/practice_table.h"
#include "platform/paths.h"
#include "platform/qtcore/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace progress {

namespace {

const QString kKey = QStringLiteral("KeepProgress");

QString MarksPath(const QString& folder) {
    return folder + QLatin1Char('/') + QString::fromLatin1(practicefile::kMarks);
}
QString CountersPath(const QString& folder) {
    return folder + QLatin1Char('/') + QString::fromLatin1(practicefile::kCounters);
}

// The folders whose practice files belong to the Windows program's way of working.
bool IsReadOnlyPracticeFolder(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    for (const QString& other :
         {QDir::currentPath(), QString::fromStdString(platform::DataRoot())}) {
        const QString otherCanonical = QFileInfo(other).canonicalFilePath();
        if (!canonical.isEmpty() && canonical == otherCanonical)
            return true;
    }
    return false;
}

bool WriteAtomically(const QString& path, const std::string& bytes, QString* error) {
    QSaveFile file(path);
    const qint64 size = static_cast<qint64>(bytes.size());
    if (file.open(QIODevice::WriteOnly) && file.write(bytes.data(), size) == size && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("%1：%2").arg(path, file.errorString());
    return false;
}

} // namespace

bool KeepProgress() {
    return platform::ReadSetting(kKey, false).toBool();
}

bool SetKeepProgress(bool keep) {
    return platform::WriteSetting(kKey, keep);
}

QString KeptFolder(const QString& exercise) {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/Progress/") + exercise;
}

bool LoadKept(CPracticeTable& table, const QString& exercise) {
    const QString folder = KeptFolder(exercise);
    if (!QFileInfo::exists(MarksPath(folder)) && !QFileInfo::exists(CountersPath(folder)))
        return false;
    table.LoadPracticeFilesFrom(QFile::encodeName(MarksPath(folder)).toStdString(),
                                QFile::encodeName(CountersPath(folder)).toStdString());
    return true;
}

bool SaveKept(const CPracticeTable& table, const QString& exercise, QString* error) {
    const QString folder = KeptFolder(exercise);
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("%1：无法创建文件夹").arg(folder);
        return false;
    }
    if (IsReadOnlyPracticeFolder(folder)) {
        if (error)
            *error =
                QStringLiteral("%1：这是当前目录或数据目录，其中的练习文件不会被改写").arg(folder);
        return false;
    }
    return WriteAtomically(MarksPath(folder), table.MarksFileBytes(), error) &&
           WriteAtomically(CountersPath(folder), table.CountersFileBytes(), error);
}

} // namespace progress
