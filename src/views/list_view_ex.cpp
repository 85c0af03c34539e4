/*
 * Shows a set of rows through a model and reports changes of row state as itemChanged signals. New
 * content is built as a complete CListRows and handed to Fill; a model reset then sets the
 * header's widths from the columns. Width changes go the other way, from the header into the
 * model. Selection changes and current-row changes reach NotifyRows by separate signals, so one
 * click can report the same row twice.
 */
#include "views/list_view_ex.h"

#include "commands/command_table.h"
#include "platform/ui/view_font.h"
#include "rules/list_model.h"
#include "ui/popup_menu.h"
#include "views/list_cell_delegate.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHeaderView>

#include <algorithm>
#include <set>

CListViewEx::CListViewEx(int menuId, QWidget* parent)
    : QTreeView(parent), model_(new CListModel(this)), popup_(new ui::PopupMenu(menuId, this)),
      viewFont_(ui::DefaultViewFont()) {
    setRootIsDecorated(false);
    setIndentation(0);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new CListCellDelegate(this));
    setModel(model_);
    setFont(viewFont_);
    // The setFont above may already have run changeEvent, which does nothing while this height is
    // 0. From here on it is the base that font changes scale from.
    widthsFontHeight_ = QFontMetricsF(font()).height();
    header()->setStretchLastSection(false);
    header()->setSectionsClickable(true);
    header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    connect(header(), &QHeaderView::sectionClicked, this, &CListViewEx::SortByColumn);
    connect(header(), &QHeaderView::sectionResized, this, &CListViewEx::OnSectionResized);
    connect(model_, &QAbstractItemModel::modelReset, this, &CListViewEx::ApplyColumnWidths);
    // These connections must follow setModel, which creates the selection model they attach to.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CListViewEx::OnSelectionChanged);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CListViewEx::OnCurrentChanged);
    connect(popup_, &ui::PopupMenu::commandChosen, this,
            [this](const cmd::Command* command) { OnCommand(command->id); });
}

CListViewEx::~CListViewEx() = default;

const CListRows& CListViewEx::Rows() const {
    return model_->Rows();
}

void CListViewEx::SetColumns(const CStr& layout) {
    CListRows rows;
    rows.SetColumns(layout);
    Fill(std::move(rows));
}

void CListViewEx::SetRows(const CStr& rowWords) {
    CListRows rows = NewRows();
    rows.SetRows(rowWords);
    Fill(std::move(rows));
}

// The copied columns carry the widths last written by OnSectionResized.
CListRows CListViewEx::NewRows() const {
    CListRows rows;
    std::vector<ListColumn> columns;
    for (int c = 0; c < Rows().ColumnCount(); ++c)
        columns.push_back(Rows().Column(c));
    rows.SetColumns(std::move(columns));
    return rows;
}

void CListViewEx::Fill(CListRows rows) {
    model_->Reset(std::move(rows));
}

void CListViewEx::ApplyColumnWidths() {
    for (int c = 0; c < Rows().ColumnCount(); ++c)
        header()->resizeSection(c, Rows().Column(c).width);
}

// Widths the user drags stay with the columns, so that a refill keeps them.
void CListViewEx::OnSectionResized(int column, int /*oldWidth*/, int newWidth) {
    model_->SetColumnWidth(column, newWidth);
}

void CListViewEx::SortByColumn(int column) {
    // An index outside the columns changes neither the order nor the remembered column.
    if (column < 0 || column >= ColumnCount())
        return;
    sortColumn_ = column;
    model_->SortByColumn(column);
}

void CListViewEx::SelectRow(int row) {
    const QModelIndex index = model_->index(row, 0);
    if (!index.isValid())
        return;
    // This can change both the selection and the current row, so itemChanged may be emitted before
    // the scrolling below.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                 QItemSelectionModel::Rows);
    scrollTo(index, QAbstractItemView::EnsureVisible);
}

std::vector<int> CListViewEx::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows())
        rows.push_back(index.row());
    // selectedRows() promises no order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// viewFont_ is left alone, so the font dialog still starts from the view's own choice. The column
// widths follow through changeEvent.
void CListViewEx::SetControlFont(const QFont& font) {
    setFont(font);
}

void CListViewEx::changeEvent(QEvent* event) {
    QTreeView::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    const qreal height = QFontMetricsF(font()).height();
    if (widthsFontHeight_ <= 0 || height <= 0 || height == widthsFontHeight_)
        return;
    // If the line height goes from 16 to 20, the scale is 1.25 and a column of 100 pixels becomes
    // 125. The lower bound of 1 keeps a narrow column from rounding to 0.
    const qreal scale = height / widthsFontHeight_;
    widthsFontHeight_ = height;
    // Each resize is kept as the column's width (OnSectionResized), so a refill keeps it too.
    for (int c = 0; c < header()->count(); ++c)
        header()->resizeSection(c, std::max(1, qRound(header()->sectionSize(c) * scale)));
}

void CListViewEx::NotifyRows(const QModelIndexList& indexes) {
    // A selected row brings one index per column; the set reduces them to one signal per row, in
    // ascending order.
    std::set<int> rows;
    for (const QModelIndex& index : indexes)
        rows.insert(index.row());
    for (int row : rows) {
        const CStr word = CellText(row, 0);
        Q_EMIT itemChanged(row, word.ToBytes<QByteArray>());
    }
}

void CListViewEx::OnSelectionChanged(const QItemSelection& selected,
                                     const QItemSelection& deselected) {
    // Deselected rows go first, so the newly selected row is the last one reported. The selection
    // model is already up to date for both calls.
    NotifyRows(deselected.indexes());
    NotifyRows(selected.indexes());
}

void CListViewEx::focusInEvent(QFocusEvent* event) {
    // The flag mutes only OnCurrentChanged while the base class handles the focus; a selection
    // change would still be reported.
    takingFocus_ = true;
    QTreeView::focusInEvent(event);
    takingFocus_ = false;
}

void CListViewEx::OnCurrentChanged(const QModelIndex& current, const QModelIndex& previous) {
    if (takingFocus_)
        return;
    if (previous.isValid())
        NotifyRows({previous});
    if (current.isValid())
        NotifyRows({current});
}

// An override has to pass the ids it does not handle on to this one, or the font command stops
// working.
bool CListViewEx::OnCommand(int id) {
    if (id == cmd::kViewFont) {
        ChooseViewFont();
        return true;
    }
    return false;
}

void CListViewEx::ChooseViewFont() {
    if (ui::ChooseViewFont(this, viewFont_))
        viewport()->update();
}
