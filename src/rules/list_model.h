#pragma once

#include "rules/list_rows.h"

#include <QAbstractTableModel>

// The item model of a report list over plain rows of GBK cells. Every fill replaces the rows
// in one reset; a sort moves the rows in one layout change, so selections follow their rows.
class CListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // headerData role of a column's type letter (a char as int).
    enum Role { ColumnTypeRole = Qt::UserRole + 1 };

    explicit CListModel(QObject* parent = nullptr);

    const CListRows& Rows() const { return rows_; }
    // Replaces columns and rows with `rows`.
    void Reset(CListRows rows);
    void SortByColumn(int column);
    // Records a column's width; the width is the view's business, so nothing is signalled.
    void SetColumnWidth(int column, int width) { rows_.SetColumnWidth(column, width); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    CListRows rows_;
};
