#include "shell/find_box.h"

#include "rules/word_search.h"
#include "shell/find_completer.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

CFindComboBox::CFindComboBox(QWidget* parent)
    : QWidget(parent), combo_(new QComboBox(this)), button_(new QToolButton(this)),
      count_(new QLabel(this)) {
    setObjectName(QStringLiteral("findBox"));
    combo_->setObjectName(QStringLiteral("findCombo"));
    button_->setObjectName(QStringLiteral("findButton"));
    count_->setObjectName(QStringLiteral("findCount"));
    count_->setToolTip(tr("查找框中的文字匹配的词语数"));
    count_->hide();
    combo_->setEditable(true);
    combo_->lineEdit()->setObjectName(QStringLiteral("findEdit"));
    // What a screen reader calls the box and its text field.
    combo_->setAccessibleName(tr("查找"));
    combo_->lineEdit()->setAccessibleName(tr("查找"));
    // The history is ours to keep: the combo box inserts nothing by itself.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setDuplicatesEnabled(false);
    combo_->setMaximumWidth(kMaxComboWidth);
    combo_->setMinimumWidth(kMaxComboWidth / 2);
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo_->lineEdit()->setClearButtonEnabled(true);
    // No inline completion from the history: it would change what Enter searches for.
    combo_->setCompleter(nullptr);

    button_->setIcon(QIcon::fromTheme(QStringLiteral("edit-find"),
                                      QIcon(QStringLiteral(":/icons/edit-find.svg"))));
    button_->setToolTip(tr("查找"));
    button_->setAutoRaise(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(combo_);
    layout->addWidget(button_);
    layout->addWidget(count_);

    connect(combo_->lineEdit(), &QLineEdit::returnPressed, this, &CFindComboBox::FindFromBox);
    connect(button_, &QToolButton::clicked, this, &CFindComboBox::FindFromBox);
    connect(combo_->lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        if (text.trimmed().isEmpty())
            count_->hide();
    });
}

// The list goes before the search it lists from.
CFindComboBox::~CFindComboBox() {
    delete completer_;
}

void CFindComboBox::FindFromBox() {
    const QString text = combo_->currentText().trimmed();
    if (text.isEmpty())
        return;
    const bool shown = !finder_ || finder_(text);
    Q_EMIT findRequested(text);
    // A text that finds nothing is no step to come back to.
    if (!shown)
        return;
    // Every item is compared, case-insensitively and whole; a match below the top moves up.
    const int found = combo_->findText(text, Qt::MatchFixedString);
    if (found > 0)
        combo_->removeItem(found);
    if (found != 0)
        combo_->insertItem(0, text);
    combo_->setCurrentIndex(0);
}

void CFindComboBox::FocusForTyping() {
    combo_->setFocus(Qt::ShortcutFocusReason);
    combo_->lineEdit()->selectAll();
}

void CFindComboBox::ShowCount(int matches) {
    if (combo_->currentText().trimmed().isEmpty()) {
        count_->hide();
        return;
    }
    count_->setText(tr("%1 个").arg(matches));
    count_->show();
}

void CFindComboBox::ServeMatches(const CWordTable& table) {
    if (table_)
        return;
    table_ = &table;
    // Text typed before the list is made is listed as it comes: the list is made for it.
    connect(combo_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (completer_)
            return;
        MakeMatchList();
        // The list listens from the next edit on.
        completer_->Update(text);
    });
}

void CFindComboBox::MakeMatchList() {
    if (completer_ || !table_)
        return;
    search_ = std::make_unique<CWordSearch>(*table_);
    completer_ = new CFindCompleter(*table_, *search_, this);
    completer_->Attach(combo_->lineEdit());
    connect(completer_, &CFindCompleter::wordChosen, this, [this](const QString& word) {
        combo_->setEditText(word);
        FindFromBox();
    });
    connect(completer_, &CFindCompleter::listed, this, &CFindComboBox::ShowCount);
    completer_->popup()->addActions(listActions_);
}

std::vector<int> CFindComboBox::Matches(const QString& text) {
    MakeMatchList();
    if (!search_)
        return {};
    return search_->Find(text.trimmed().toStdString());
}

CFindCompleter* CFindComboBox::Completer() {
    MakeMatchList();
    return completer_;
}

void CFindComboBox::AddMatchListAction(QAction* action) {
    listActions_.append(action);
    if (completer_)
        completer_->popup()->addAction(action);
}

QStringList CFindComboBox::History() const {
    QStringList items;
    for (int i = 0; i < combo_->count(); ++i)
        items << combo_->itemText(i);
    return items;
}
