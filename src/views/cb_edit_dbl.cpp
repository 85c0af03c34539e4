#include "views/cb_edit_dbl.h"

#include "commands/command_table.h"
#include "data/word_table.h"
#include "platform/paths.h"
#include "platform/qtcore/gbk_text.h"
#include "platform/ui/dialogs.h"
#include "rules/table_word_marker.h"

#include <QFile>
#include <QMouseEvent>
#include <QSaveFile>
#include <QTextCursor>

#include <memory>
#include <string>

namespace {

const char* const kFilter = "Text Files (*.txt);;All Files (*)";

// One marker per data root, made the first time "标记" runs and kept until the end.
const CTableWordMarker& SharedMarker() {
    static std::string root;
    static std::unique_ptr<CTableWordMarker> marker;
    if (!marker || root != platform::DataRoot()) {
        root = platform::DataRoot();
        const CWordTable table;
        marker = std::make_unique<CTableWordMarker>(table);
    }
    return *marker;
}

QColor ColourOf(MarkColour colour) {
    return colour == MarkColour::Blue ? QColor(0, 0, 255) : QColor(0, 200, 0);
}

} // namespace

CCBEditDbl::CCBEditDbl(QWidget* parent) : CEditViewEx(menu::kTextView, parent) {
    setObjectName(QStringLiteral("textView"));
}

bool CCBEditDbl::LoadTextFile(const QString& path) {
    QFile file(path);
    QByteArray bytes;
    bool ok = file.open(QIODevice::ReadOnly);
    if (ok) {
        bytes = file.readAll();
        ok = file.error() == QFileDevice::NoError;
    }
    if (!ok) {
        ui::ShowError(this, QStringLiteral("打开"),
                      QStringLiteral("无法打开文件 %1：%2").arg(path, file.errorString()));
        return false;
    }
    DecodedText decoded = DecodeTextFile(bytes);
    setPlainText(decoded.text);
    format_ = decoded.format;
    return true;
}

void CCBEditDbl::OpenTextFile() {
    const std::optional<QString> path =
        ui::ChooseOpenFile(this, currentFile, QString::fromLatin1(kFilter));
    if (!path)
        return;
    LoadTextFile(*path);
    currentFile = *path;
}

void CCBEditDbl::SaveTextFile() {
    const std::optional<QString> path =
        ui::ChooseSaveFile(this, currentFile, QString::fromLatin1(kFilter));
    if (!path)
        return;
    SaveTo(*path);
    currentFile = *path;
}

bool CCBEditDbl::SaveTo(const QString& path) {
    const QString text = toPlainText();
    if (!CanEncode(text, format_)) {
        // Writing '?' for what GBK cannot hold would lose text without a word.
        ui::ShowError(this, QStringLiteral("保存"),
                      QStringLiteral("无法保存文件 %1：文本中有 GBK 编码无法保存的字符").arg(path));
        return false;
    }
    QSaveFile file(path);
    const QByteArray bytes = EncodeTextFile(text, format_);
    const bool ok =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!ok)
        ui::ShowError(this, QStringLiteral("保存"),
                      QStringLiteral("无法保存文件 %1：%2").arg(path, file.errorString()));
    return ok;
}

void CCBEditDbl::MarkTableWords() {
    const std::vector<MarkRun> runs = SharedMarker().Mark(toPlainText());
    setUpdatesEnabled(false);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (const MarkRun& run : runs) {
        QTextCharFormat colour;
        colour.setForeground(ColourOf(run.colour));
        cursor.setPosition(run.start);
        cursor.setPosition(run.start + run.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(colour);
    }
    cursor.endEditBlock();
    setTextCursor(QTextCursor(document()));
    setUpdatesEnabled(true);
    viewport()->update();
}

void CCBEditDbl::SetGbkText(const QByteArray& gbk) {
    QString text = platform::FromGbk(gbk);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(text);
}

void CCBEditDbl::NewText() {
    clear();
    format_ = TextFormat();
}

bool CCBEditDbl::OnCommand(int id) {
    switch (id) {
    case cmd::text::kOpen:
    case cmd::file::kOpen:
        OpenTextFile();
        return true;
    case cmd::text::kSave:
    case cmd::file::kSave:
        SaveTextFile();
        return true;
    case cmd::file::kNew:
        NewText();
        return true;
    case cmd::file::kMarkWords:
        MarkTableWords();
        return true;
    default:
        return CEditViewEx::OnCommand(id);
    }
}

void CCBEditDbl::mousePressEvent(QMouseEvent* event) {
    CEditViewEx::mousePressEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT characterClicked(CharacterAt(event->position().toPoint()));
}

QByteArray CCBEditDbl::CharacterAt(QPoint point) const {
    // The caret position nearest the point; the character under the point is the one before
    // it when the point lies left of the caret.
    int position = cursorForPosition(point).position();
    QTextCursor at(document());
    at.setPosition(position);
    if (position > 0 && point.x() < cursorRect(at).left())
        --position;
    const QString text = toPlainText();
    const QByteArray first = platform::ToGbk(text.mid(position, 1));
    if (first.size() != 1)
        return first;
    const QByteArray second = platform::ToGbk(text.mid(position + 1, 1));
    return second.size() == 1 ? first + second : first;
}
