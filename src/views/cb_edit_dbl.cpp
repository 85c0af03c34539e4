#include "views/cb_edit_dbl.h"

#include "data/word_table.h"
#include "platform/paths.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/gbk_text.h"
#include "platform/ui/menus.h"
#include "views/mark_applier.h"
#include "views/table_word_marker.h"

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

} // namespace

CCBEditDbl::CCBEditDbl(QWidget* parent)
    : CEditViewEx(ui::menu::kTextView, parent), marking_(new CMarkApplier(this)) {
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
    std::vector<MarkRun> runs = SharedMarker().Mark(toPlainText());
    // The caret goes to the start first, so that what is in view is the top of the text.
    setTextCursor(QTextCursor(document()));
    marking_->Start(std::move(runs));
}

void CCBEditDbl::SetGbkText(const QByteArray& gbk) {
    QString text = ui::FromGbk(gbk);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(text);
}

void CCBEditDbl::NewText() {
    clear();
    format_ = TextFormat();
}

void CCBEditDbl::OnCommand(int id) {
    switch (id) {
    case ui::cmd::kOpenText:
    case ui::cmd::kFileOpen:
        OpenTextFile();
        break;
    case ui::cmd::kSaveText:
    case ui::cmd::kFileSave:
        SaveTextFile();
        break;
    case ui::cmd::kFileNew:
        NewText();
        break;
    case ui::cmd::kMarkWords:
        MarkTableWords();
        break;
    default:
        CEditViewEx::OnCommand(id);
        break;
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
    const QByteArray first = ui::ToGbk(text.mid(position, 1));
    if (first.size() != 1)
        return first;
    const QByteArray second = ui::ToGbk(text.mid(position + 1, 1));
    return second.size() == 1 ? first + second : first;
}
