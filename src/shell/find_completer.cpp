#include "shell/find_completer.h"

#include "platform/ui/view_font.h"
#include "rules/word_search.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QTreeView>

#include <algorithm>

namespace {

constexpr int kPopupWidth = 460;
constexpr int kVisibleRows = 12;

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The first sense of an English text, cut to a few words for a list.
QString EnglishStart(const QString& english) {
    QString start = english.section(QLatin1Char(';'), 0, 0).trimmed();
    if (start.size() > CMatchModel::kEnglishStart)
        start = start.left(CMatchModel::kEnglishStart - 1).trimmed() + QChar(0x2026);
    return start;
}

} // namespace

QString CMatchModel::VirtualMark() {
    return tr("（虚拟）");
}

CMatchModel::CMatchModel(const CWordTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

void CMatchModel::SetEntries(std::vector<int> entries) {
    // Many keys leave the list as it was (a longer text with the same matches, or none): the
    // view then keeps its layout and paints nothing new.
    if (entries == entries_)
        return;
    beginResetModel();
    entries_ = std::move(entries);
    endResetModel();
}

int CMatchModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int CMatchModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant CMatchModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int entry = entries_[static_cast<size_t>(index.row())];
    if (role == Qt::UserRole)
        return entry;
    if (role == Qt::ForegroundRole)
        // A virtual entry is no word: its row is greyed, so that no learner takes it for one.
        return table_.IsVirtual(entry)
                   ? QVariant(QPalette().color(QPalette::Disabled, QPalette::Text))
                   : QVariant();
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole)
        return {};
    const MatchText text = MatchTextOf(table_, entry);
    switch (index.column()) {
    case kWord:
        // The word stays bare: choosing a row searches for it.
        return FromUtf8(text.word);
    case kPinyin:
        return text.isVirtual ? FromUtf8(text.pinyin) + QLatin1String(" ") + VirtualMark()
                              : FromUtf8(text.pinyin);
    case kEnglish:
        return role == Qt::ToolTipRole ? FromUtf8(text.english)
                                       : EnglishStart(FromUtf8(text.english));
    default:
        return {};
    }
}

CFindCompleter::CFindCompleter(const CWordTable& table, const CWordSearch& search, QObject* parent)
    : QCompleter(parent), search_(search), model_(new CMatchModel(table, this)) {
    setModel(model_);
    setCompletionColumn(CMatchModel::kWord);
    // The search decides what matches; the completer only shows it.
    setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    setMaxVisibleItems(kVisibleRows);

    auto* list = new QTreeView;
    list_ = list;
    list->setObjectName(QStringLiteral("findMatches"));
    list->setRootIsDecorated(false);
    list->setHeaderHidden(true);
    list->setUniformRowHeights(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setFont(ui::DefaultViewFont()); // a CJK family first: the words render well
    setPopup(list);                       // takes it; installs the completer's own filter on it
    list->header()->setStretchLastSection(true);
    list->header()->resizeSection(CMatchModel::kWord, 70);
    list->header()->resizeSection(CMatchModel::kPinyin, 130);

    connect(this, qOverload<const QModelIndex&>(&QCompleter::activated), this,
            &CFindCompleter::Choose);
}

void CFindCompleter::Attach(QLineEdit* edit) {
    edit_ = edit;
    setWidget(edit);
    connect(edit, &QLineEdit::textEdited, this, &CFindCompleter::Update);
}

void CFindCompleter::Update(const QString& text) {
    model_->SetEntries(search_.Find(text.trimmed().toStdString()));
    Q_EMIT listed(static_cast<int>(Matches().size()));
    if (Matches().empty() || !edit_) {
        popup()->hide();
        return;
    }
    complete(QRect(0, 0, std::max(edit_->width(), kPopupWidth), edit_->height()));
    // No row is chosen until the user picks one: Enter alone still searches for the text.
    popup()->setCurrentIndex(QModelIndex());
}

void CFindCompleter::Choose(const QModelIndex& index) {
    if (!index.isValid())
        return;
    const QString word = model_->index(index.row(), CMatchModel::kWord).data().toString();
    popup()->hide();
    Q_EMIT wordChosen(word);
}

// The completer filters the popup's events (and the box's) through this override.
bool CFindCompleter::eventFilter(QObject* watched, QEvent* event) {
    // popup() would make a list of its own while ours is being made or destroyed.
    if (list_ && watched == list_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QModelIndex current = list_->currentIndex();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current.isValid() &&
            list_->selectionModel()->isSelected(current)) {
            Choose(current);
            return true;
        }
    }
    return QCompleter::eventFilter(watched, event);
}
