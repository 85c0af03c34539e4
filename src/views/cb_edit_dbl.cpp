#include "views/cb_edit_dbl.h"

#include "commands/command_table.h"
#include "data/word_table.h"
#include "platform/bounded_file.h"
#include "platform/paths.h"
#include "platform/qtcore/gbk_text.h"
#include "platform/ui/dialogs.h"
#include "rules/table_word_marker.h"
#include "rules/text_lines.h"
#include "views/mark_applier.h"
#include "views/text_feed.h"

#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace {

const char* const kFilter = "Text Files (*.txt);;All Files (*)";

// One marker per data root, made the first time "标记" runs and kept until the end (and while
// a thread still marks with it).
std::shared_ptr<const CTableWordMarker> SharedMarker() {
    static std::string root;
    static std::shared_ptr<const CTableWordMarker> marker;
    if (!marker || root != platform::DataRoot()) {
        root = platform::DataRoot();
        const CWordTable table;
        marker = std::make_shared<const CTableWordMarker>(table);
    }
    return marker;
}

} // namespace

CCBEditDbl::CCBEditDbl(QWidget* parent)
    : CEditViewEx(menu::kTextView, parent), marking_(new CMarkApplier(this)) {
    setObjectName(QStringLiteral("textView"));
    connect(Feed(), &CTextFeed::finished, this, [this] {
        // The view is read-only while a text comes in, so the whole text is the one taken.
        savedText_ = DocumentText();
        if (opened_ && !opened_->text)
            opened_->text = savedText_;
        if (std::exchange(markWhenIn_, false))
            MarkTableWords();
    });
}

bool CCBEditDbl::LoadTextFile(const QString& path) {
    platform::FileFault fault = platform::FileFault::None;
    std::optional<std::string> read = platform::ReadBoundedFile(
        QFile::encodeName(path).toStdString(), static_cast<std::uint64_t>(kLargestFile), &fault);
    const auto refuse = [this, &path](const QString& why) {
        ui::ShowError(this, tr("打开"), tr("无法打开文件 %1：%2").arg(path, why));
        return false;
    };
    if (fault == platform::FileFault::TooLarge)
        return refuse(
            tr("文件大于 %1 MB，阅读视图只能打开 %1 MB 以内的文本").arg(kLargestFile >> 20));
    if (!read)
        return refuse(QString::fromUtf8(platform::FileFaultText(fault)));
    // Decoded from the bytes read, which are kept as they are for a save of the unedited text.
    DecodedText decoded =
        DecodeTextFile(QByteArray::fromRawData(read->data(), static_cast<qsizetype>(read->size())));
    if (const qsizetype longest = LongestLine(decoded.text); longest > kLongestLine)
        return refuse(tr("有一行长 %1 个字符，阅读视图只能打开每行不超过 %2 个字符的文本")
                          .arg(longest)
                          .arg(kLongestLine));
    markWhenIn_ = false;
    opened_ = OpenedFile{std::move(*read), std::nullopt};
    ReplaceText(decoded.text);
    format_ = decoded.format;
    if (!Feed()->Pending())
        opened_->text = DocumentText();
    TakeAsSaved(QString(), DocumentText()); // a text still coming in is taken once it is in
    return true;
}

void CCBEditDbl::OpenTextFile() {
    const std::optional<QString> path =
        ui::ChooseOpenFile(this, currentFile, QString::fromLatin1(kFilter));
    if (!path || !LoadTextFile(*path))
        return;
    currentFile = *path;
    textFile_ = *path;
}

bool CCBEditDbl::SaveTextFile() {
    if (textFile_.isEmpty())
        return SaveTextFileAs();
    return SaveTo(textFile_);
}

bool CCBEditDbl::SaveTextFileAs() {
    const std::optional<QString> path =
        ui::ChooseSaveFile(this, currentFile, QString::fromLatin1(kFilter));
    if (!path)
        return false;
    // A name that could not be written is still the one the dialog starts from next time.
    currentFile = *path;
    return SaveTo(*path);
}

bool CCBEditDbl::SaveTo(const QString& path) {
    Feed()->Finish(); // the whole text, not what has come in so far
    const QString text = DocumentText();
    // Unedited, the text goes back as it came: mixed line ends, bytes GBK cannot read and all.
    const bool unedited = opened_ && opened_->text == text;
    if (!unedited && !CanEncode(text, format_)) {
        // Writing '?' for what GBK cannot hold would lose text without a word.
        ui::ShowError(this, tr("保存"),
                      tr("无法保存文件 %1：文本中有 GBK 编码无法保存的字符").arg(path));
        return false;
    }
    QSaveFile file(path);
    const QByteArray bytes =
        unedited ? QByteArray::fromRawData(opened_->bytes.data(),
                                           static_cast<qsizetype>(opened_->bytes.size()))
                 : EncodeTextFile(text, format_);
    const bool ok =
        file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    if (!ok) {
        ui::ShowError(this, tr("保存"), tr("无法保存文件 %1：%2").arg(path, file.errorString()));
        return false;
    }
    // The file now holds these bytes for this text: saved again unedited, it stays as it is.
    if (!unedited)
        opened_ = OpenedFile{bytes.toStdString(), text};
    TakeAsSaved(path, text);
    return true;
}

void CCBEditDbl::TakeAsSaved(const QString& file, const QString& text) {
    textFile_ = file;
    savedText_ = text; // shared with the opened text, not a copy of its own
}

bool CCBEditDbl::HasUnsavedChanges() const {
    // A text still coming in cannot have been edited: the view is read-only until it is in.
    if (Feed()->Pending())
        return false;
    // The text itself, not the document's flag: colouring sets the flag, setPlainText clears it.
    return DocumentText() != savedText_;
}

bool CCBEditDbl::OfferToSave() {
    if (!HasUnsavedChanges())
        return true;
    const QString question =
        textFile_.isEmpty()
            ? tr("文本已修改，尚未保存。是否保存修改？")
            : tr("文件 %1 已修改。是否保存修改？").arg(QFileInfo(textFile_).fileName());
    switch (ui::AskAboutUnsaved(this, tr("保存"), question)) {
    case ui::UnsavedAnswer::Save:
        return SaveTextFile();
    case ui::UnsavedAnswer::Discard:
        return true;
    case ui::UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

void CCBEditDbl::MarkTableWords() {
    if (Feed()->Pending()) {
        markWhenIn_ = true;
        return;
    }
    // The caret goes to the start first, so that what is in view is the top of the text.
    setTextCursor(QTextCursor(document()));
    marking_->Mark(SharedMarker(), toPlainText());
}

void CCBEditDbl::SetGbkText(const CStr& gbk) {
    QString text = platform::FromGbk(gbk.View());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    markWhenIn_ = false;
    opened_.reset();
    ReplaceText(text);
    TakeAsSaved(QString(), DocumentText());
}

void CCBEditDbl::NewText() {
    markWhenIn_ = false;
    ReplaceText(QString());
    format_ = TextFormat();
    opened_.reset();
    TakeAsSaved(QString(), DocumentText());
}

bool CCBEditDbl::OnCommand(int id) {
    switch (id) {
    case cmd::text::kOpen:
    case cmd::file::kOpen:
        if (OfferToSave())
            OpenTextFile();
        return true;
    case cmd::text::kSave:
    case cmd::file::kSave:
        SaveTextFile();
        return true;
    case cmd::file::kSaveAs:
        SaveTextFileAs();
        return true;
    case cmd::file::kNew:
        if (OfferToSave())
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
    if (event->button() != Qt::LeftButton)
        return;
    const QByteArray character = CharacterAt(event->position().toPoint());
    if (!character.isEmpty())
        Q_EMIT characterClicked(character);
}

int CCBEditDbl::CharacterPositionAt(QPoint point) const {
    const QTextBlock block = cursorForPosition(point).block();
    const QTextLayout* layout = block.layout();
    if (!block.isValid() || !layout || layout->lineCount() == 0)
        return -1;
    // The screen line the point is on (or nearest to), then the character whose cell holds
    // the point; left or right of the line, the character at that end. A caret position
    // would be the boundary between two characters, the wrong one at a line's edges.
    const QPointF inBlock = QPointF(point) - LayoutOrigin(block);
    QTextLine line = layout->lineAt(0);
    for (int i = 1; i < layout->lineCount() && inBlock.y() >= line.y() + line.height(); ++i)
        line = layout->lineAt(i);
    const QString text = block.text();
    const int first = line.textStart();
    int last = first + line.textLength() - 1;
    while (last >= first && text[last] == QChar::LineSeparator)
        --last;
    if (last < first)
        return -1; // an empty line: no character, and never the line break
    const int index = line.xToCursor(inBlock.x(), QTextLine::CursorOnCharacter);
    return block.position() + std::clamp(index, first, last);
}

QByteArray CCBEditDbl::CharacterAt(QPoint point) const {
    const int position = CharacterPositionAt(point);
    if (position < 0)
        return {};
    // Two GBK bytes from there: one double-byte character, or two single-byte ones on the
    // same line.
    const QTextBlock block = document()->findBlock(position);
    const QString text = block.text();
    const int index = position - block.position();
    QByteArray first = platform::ToGbk(text.mid(index, 1));
    if (first.size() != 1)
        return first;
    const QByteArray second = platform::ToGbk(text.mid(index + 1, 1));
    return second.size() == 1 ? first + second : first;
}
