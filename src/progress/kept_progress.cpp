/*
 * Moves an exercise's marks and counters between a practice table and its pair of files on disk,
 * and holds the user's choice whether to do so. Loading and saving both take the folder from
 * KeptFolder, so a later run finds what an earlier one wrote. ReadPair and WritePair do the file
 * work; their states become a bool, a message or an error text here. Neither LoadKept nor SaveKept
 * looks at KeepProgress, so that check is left to the caller.
 */
#include "progress/kept_progress.h"

#include "data/practice_table.h"
#include "platform/qtcore/settings.h"
#include "platform/qtcore/user_notice.h"
#include "progress/kept_pair.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace progress {

namespace {

const QString kKey = QStringLiteral("KeepProgress");

// A refusal is the same line at the start and at the end of a run: told once.
void TellRefusal(const QString& problem) {
    platform::TellUser(
        QCoreApplication::translate("KeptProgress",
                                    "保留的练习进度被拒绝：%1；它保持原样，这个练习的进度不会保留")
            .arg(problem));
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
    const PairRead pair = ReadPair(KeptFolder(exercise));
    switch (pair.state) {
    case PairState::None:
        return false;
    case PairState::Refused:
        TellRefusal(pair.problem);
        return false;
    case PairState::Failed:
        platform::TellUser(QCoreApplication::translate("KeptProgress", "保留的练习进度无法读取：%1")
                               .arg(pair.problem));
        return false;
    case PairState::Read:
        break;
    }
    // Either half may be empty here, since Read promises only that at least one of the two files
    // was there.
    table.LoadPracticeBytes(pair.marks, pair.counters);
    return true;
}

bool SaveKept(const CPracticeTable& table, const QString& exercise, QString* error) {
    const QString folder = KeptFolder(exercise);
    QString problem;
    switch (WritePair(folder, table.MarksFileBytes(), table.CountersFileBytes(), &problem)) {
    case WriteState::Written:
        return true;
    case WriteState::Refused:
        // `error` stays untouched on this path: the user is told here, and a caller that shows
        // `error` would repeat it.
        TellRefusal(problem);
        return false;
    case WriteState::PracticeFolder:
        problem = QCoreApplication::translate(
                      "KeptProgress", "%1：这是当前目录或数据目录，其中的练习文件不会被改写")
                      .arg(folder);
        break;
    case WriteState::Failed:
        break;
    }
    if (error)
        *error = problem;
    return false;
}

} // namespace progress
