#pragma once

#include "rules/list_rows.h"

#include <QByteArray>
#include <QFont>
#include <QTreeView>

class CListModel;
namespace ui {
class PopupMenu;
}

// Base of the report lists: a list control over a CListModel, with typed columns, the cell
// drawing of CListCellDelegate, ascending sort on a header click, its own font and its popup
// menu. Every item state change (selection, focus, deselection) is reported by itemChanged.
class CListViewEx : public QTreeView {
    Q_OBJECT
public:
    // `menuId`: the popup menu resource of the view.
    explicit CListViewEx(int menuId, QWidget* parent = nullptr);
    ~CListViewEx() override;

    // Replaces every column (and so every row) with the columns of a column layout text.
    void SetColumns(const CStr& layout);
    // Replaces every row with one row per word of `rowWords`, its text in column 0.
    void SetRows(const CStr& rowWords);

    int RowCount() const { return Rows().RowCount(); }
    int ColumnCount() const { return Rows().ColumnCount(); }
    // The cell's text, at most 511 bytes; "" outside the list.
    CStr CellText(int row, int column) const { return Rows().CellText(row, column); }
    const CListRows& Rows() const;

    // Sorts all rows ascending by `column` and remembers it; a repeated sort stays ascending.
    void SortByColumn(int column);
    int SortColumn() const { return sortColumn_; }

    // Makes `row` the only selected row and the focused one, and scrolls it fully into view.
    void SelectRow(int row);
    // Rows selected, ascending.
    std::vector<int> SelectedRows() const;

    // The font this view chose for itself; the main frame's font command changes only the
    // control's font (SetControlFont).
    const QFont& ViewFont() const { return viewFont_; }
    void SetControlFont(const QFont& font);
    // The font dialog, started from ViewFont(); on OK the font becomes the view's font.
    void ChooseViewFont();

    // Runs a command of the view's popup menu; false when the view does not know it.
    virtual bool OnCommand(int id);
    // The view's popup menu; its chosen commands go to OnCommand.
    ui::PopupMenu* Popup() const { return popup_; }

Q_SIGNALS:
    // The state of `row` changed; `word` is its column-0 text (GBK bytes).
    void itemChanged(int row, const QByteArray& word);

protected:
    // The row Qt makes current when the list takes the focus without one is not the user's
    // pick: it is not reported.
    void focusInEvent(QFocusEvent* event) override;
    // An empty row set with this list's columns, for a fill to build on.
    CListRows NewRows() const;
    // Puts `rows` in place in one step.
    void Fill(CListRows rows);
    // A larger or smaller font widens or narrows every column by as much, so that what fitted
    // a column still does and no text runs into the next one.
    void changeEvent(QEvent* event) override;

private:
    void ApplyColumnWidths();
    void OnSectionResized(int column, int oldWidth, int newWidth);
    void NotifyRows(const QModelIndexList& indexes);
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnCurrentChanged(const QModelIndex& current, const QModelIndex& previous);

    CListModel* model_;
    ui::PopupMenu* popup_;
    QFont viewFont_;
    int sortColumn_ = -1;
    bool takingFocus_ = false;
    // The line height of the font the column widths were made for.
    qreal widthsFontHeight_ = 0;
};
