/*
 * Takes a list of table entries through one export: name suggestion, save dialog, formatting,
 * writing, message. The whole text is built in memory before the file is opened. Each way out
 * before the final count has its own return value, and a cancelled dialog ends without a message.
 */
#include "shell/word_export_dialog.h"

#include "platform/ui/dialogs.h"
#include "rules/word_export.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Read when shown: the translation is installed after static texts are made.
QString Title() {
    return QCoreApplication::translate("WordExport", "导出词语");
}

// A file name the suggested name can stand in: no folder separators, nothing hidden.
QString FileNameOf(QString name) {
    // Slashes go first, then leading dots: "./a" becomes "._a" and then "_a". A name of dots alone
    // ends empty and takes the fallback.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name.isEmpty() ? QCoreApplication::translate("WordExport", "词语") : name;
}

} // namespace

int ExportWithDialog(QWidget* parent, CWordTable& table, const CKindName& names,
                     const std::vector<int>& entries, const QString& name) {
    if (entries.empty()) {
        ui::ShowMessage(parent, Title(),
                        QCoreApplication::translate("WordExport", "这里没有可导出的词语。"));
        return 0;
    }
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    const std::optional<QString> path = ui::ChooseSaveFileOfKind(
        parent, folder + QLatin1Char('/') + FileNameOf(name) + QStringLiteral(".tsv"),
        QCoreApplication::translate("WordExport",
                                    "TSV 文件，制表符分隔 (*.tsv);;CSV 文件，逗号分隔 (*.csv)"));
    if (!path)
        return -1;
    // The format is worked out from the chosen path alone.
    const std::string text =
        ExportText(table, names, entries, ExportFormatOf(QFile::encodeName(*path).toStdString()));
    QSaveFile file(*path);
    const qint64 size = static_cast<qint64>(text.size());
    // A short write counts as failure, and commit() runs only after a full one; until then
    // QSaveFile leaves a file already at that path untouched.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), size) != size ||
        !file.commit()) {
        ui::ShowError(parent, Title(),
                      QCoreApplication::translate("WordExport", "无法写入文件 %1：%2")
                          .arg(*path, file.errorString()));
        return -1;
    }
    const int count = static_cast<int>(entries.size());
    ui::ShowMessage(
        parent, Title(),
        QCoreApplication::translate("WordExport", "已把 %1 个词语导出到 %2").arg(count).arg(*path));
    return count;
}
