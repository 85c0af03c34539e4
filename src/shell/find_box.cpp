#include "shell/find_box.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLineEdit>
#include <QToolButton>

CFindComboBox::CFindComboBox(QWidget* parent)
    : QWidget(parent), combo_(new QComboBox(this)), button_(new QToolButton(this)) {
    setObjectName(QStringLiteral("findBox"));
    combo_->setObjectName(QStringLiteral("findCombo"));
    button_->setObjectName(QStringLiteral("findButton"));
    combo_->setEditable(true);
    // The history is ours to keep: the combo box inserts nothing by itself.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setDuplicatesEnabled(false);
    combo_->setMaximumWidth(kMaxComboWidth);
    combo_->setMinimumWidth(kMaxComboWidth / 2);
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo_->lineEdit()->setClearButtonEnabled(true);

    button_->setIcon(
        QIcon::fromTheme(QStringLiteral("edit-find"), QIcon(QStringLiteral(":/icons/find.png"))));
    button_->setToolTip(QStringLiteral("查找"));
    button_->setAutoRaise(true);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(combo_);
    layout->addWidget(button_);

    connect(combo_->lineEdit(), &QLineEdit::returnPressed, this, &CFindComboBox::FindFromBox);
    connect(button_, &QToolButton::clicked, this, &CFindComboBox::FindFromBox);
}

void CFindComboBox::FindFromBox() {
    const QString text = combo_->currentText().trimmed();
    if (text.isEmpty())
        return;
    // Every item is compared, case-insensitively and whole; a match below the top moves up.
    const int found = combo_->findText(text, Qt::MatchFixedString);
    if (found > 0)
        combo_->removeItem(found);
    if (found != 0)
        combo_->insertItem(0, text);
    combo_->setCurrentIndex(0);
    Q_EMIT findRequested(text);
}

QStringList CFindComboBox::History() const {
    QStringList items;
    for (int i = 0; i < combo_->count(); ++i)
        items << combo_->itemText(i);
    return items;
}
