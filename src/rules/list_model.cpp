/*
 * Presents a CListRows to Qt views, converting GBK cells and titles to Qt text only when a view
 * asks for them. New content arrives as a full reset, while a sort is announced as a layout change
 * and carries the persistent indexes along to their rows' new places.
 */
#include "rules/list_model.h"

#include "platform/qtcore/gbk_text.h"

CListModel::CListModel(QObject* parent) : QAbstractTableModel(parent) {}

void CListModel::Reset(CListRows rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void CListModel::SortByColumn(int column) {
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const std::vector<int> order = rows_.SortByColumn(column);
    std::vector<int> newRowOf(order.size());
    // `order` maps new positions to old ones, but the indexes need the reverse: order {2, 0, 1}
    // gives newRowOf {1, 2, 0}, so an index on old row 2 moves to row 0.
    for (size_t to = 0; to < order.size(); ++to)
        newRowOf[static_cast<size_t>(order[to])] = static_cast<int>(to);
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex& index : before)
        after.append(this->index(newRowOf[static_cast<size_t>(index.row())], index.column()));
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int CListModel::rowCount(const QModelIndex& parent) const {
    // Cells have no children, so a valid parent has no rows; only the invisible root has them.
    return parent.isValid() ? 0 : rows_.RowCount();
}

int CListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows_.ColumnCount();
}

QVariant CListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    return platform::FromGbk(rows_.CellText(index.row(), index.column()).View());
}

QVariant CListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= rows_.ColumnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return platform::FromGbk(rows_.Column(section).title.View());
    case ColumnTypeRole:
        return static_cast<int>(rows_.Column(section).type);
    default:
        return {};
    }
}
