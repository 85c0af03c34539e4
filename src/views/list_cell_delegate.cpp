/*
 * Paints a list cell with either the inherited drawing or its own plain text, chosen by column
 * number and then by the type the model's header data gives.
 */
#include "views/list_cell_delegate.h"

#include "rules/list_model.h"

#include <QPainter>

CListCellDelegate::CListCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void CListCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    if (index.column() == 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    painter->fillRect(option.rect, Qt::white);
    const QVariant type =
        index.model()->headerData(index.column(), Qt::Horizontal, CListModel::ColumnTypeRole);
    if (type.toInt() == 't') {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // Without this save and the restore below, the clip, font and pen would carry over to whatever
    // is painted next with this painter.
    painter->save();
    painter->setClipRect(option.rect);
    painter->setFont(option.font);
    painter->setPen(TextColor());
    painter->drawText(option.rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}
