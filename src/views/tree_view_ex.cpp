/*
 * Shows a label tree in a QTreeWidget, one item per node. Each item stores its node index and
 * items_ leads back from index to item, so the two must be rebuilt together, which Mirror does.
 * Before the first Mirror the view holds a single hint item with node -1 and shown_ is null.
 * Changes of the current item reach the derived view through OnCurrentChanged, except while
 * mirroring_ or takingFocus_ is set.
 */
#include "views/tree_view_ex.h"

#include "commands/command_table.h"
#include "platform/qtcore/gbk_text.h"
#include "platform/ui/view_font.h"
#include "ui/popup_menu.h"

#include <QHeaderView>

namespace {
constexpr Qt::ItemFlags kItemFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
constexpr int kNodeRole = Qt::UserRole;
const char* const kHintLabel = "使用鼠标右键菜单";
} // namespace

CTreeViewEx::CTreeViewEx(int menuId, QWidget* parent)
    : QTreeWidget(parent), viewFont(ui::DefaultViewFont()),
      popup_(new ui::PopupMenu(menuId, this)) {
    setColumnCount(1);
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Lets Qt measure one row and use its height for all, which keeps large trees quick; it
    // requires rows of equal height.
    setUniformRowHeights(true);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // A stretched last section would override ResizeToContents, and long labels could then not be
    // scrolled to.
    header()->setStretchLastSection(false);
    setFont(viewFont);
    // OnCommand is virtual, so a derived view's override gets the popup's commands too; its result
    // is dropped here.
    connect(popup_, &ui::PopupMenu::commandChosen, this,
            [this](const cmd::Command* command) { OnCommand(command->id); });
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current) {
        if (!mirroring_ && !takingFocus_ && current && NodeOf(current) >= 0)
            OnCurrentChanged(current);
    });
    ShowHint();
}

void CTreeViewEx::focusInEvent(QFocusEvent* event) {
    // The base handler may pick a current item and emits currentItemChanged before it returns, so
    // the flag has to enclose the call.
    takingFocus_ = true;
    QTreeWidget::focusInEvent(event);
    takingFocus_ = false;
}

void CTreeViewEx::ShowHint() {
    auto* hint = new QTreeWidgetItem(QStringList(QString::fromUtf8(kHintLabel)));
    hint->setFlags(kItemFlags);
    hint->setData(0, kNodeRole, -1);
    addTopLevelItem(hint);
}

void CTreeViewEx::ExpandAll() {
    expandAll();
}
void CTreeViewEx::CollapseAll() {
    collapseAll();
}

void CTreeViewEx::ChooseViewFont() {
    ui::ChooseViewFont(this, viewFont);
}

bool CTreeViewEx::OnCommand(int id) {
    switch (id) {
    case cmd::tree::kExpandAll:
        ExpandAll();
        return true;
    case cmd::tree::kCollapseAll:
        CollapseAll();
        return true;
    case cmd::kViewFont:
        ChooseViewFont();
        return true;
    default:
        return false;
    }
}

QTreeWidgetItem* CTreeViewEx::ItemOfNode(int node) const {
    // Before the first Mirror items_ is empty, so any node gives nullptr.
    if (node < 0 || node >= static_cast<int>(items_.size()))
        return nullptr;
    return items_[static_cast<size_t>(node)];
}

int CTreeViewEx::NodeOf(const QTreeWidgetItem* item) const {
    return item ? item->data(0, kNodeRole).toInt() : -1;
}

CStr CTreeViewEx::LabelOf(const QTreeWidgetItem* item) const {
    const int node = NodeOf(item);
    // A null item has node -1 as well and so gets the hint's label. Other labels are read from the
    // tree, not from the item.
    if (node < 0 || !shown_)
        return CStr::FromUtf8(kHintLabel);
    return shown_->At(node).label;
}

void CTreeViewEx::Mirror(const CLabelTree& tree, Expansion expansion) {
    std::vector<char> expanded;
    int current = -1;
    if (expansion == Expansion::Keep) {
        // Must run before clear() deletes the items. State is kept by node index, so it fits only
        // a tree that numbers its nodes as before.
        expanded.assign(items_.size(), 0);
        for (size_t i = 0; i < items_.size(); ++i)
            expanded[i] = items_[i]->isExpanded();
        current = NodeOf(currentItem());
    }

    mirroring_ = true;
    setUpdatesEnabled(false);
    clear();
    shown_ = &tree;
    items_.assign(static_cast<size_t>(tree.Size()), nullptr);
    // Children are made before they are attached, so each parent takes them in one batch.
    for (int i = tree.Size() - 1; i >= 0; --i) {
        auto* item = new QTreeWidgetItem(QStringList(platform::FromGbk(tree.At(i).label.View())));
        item->setFlags(kItemFlags);
        item->setData(0, kNodeRole, i);
        items_[static_cast<size_t>(i)] = item;
    }
    for (int i = 0; i < tree.Size(); ++i) {
        const std::vector<int>& children = tree.At(i).children;
        if (children.empty())
            continue;
        QList<QTreeWidgetItem*> batch;
        batch.reserve(static_cast<qsizetype>(children.size()));
        for (int c : children)
            batch.append(items_[static_cast<size_t>(c)]);
        items_[static_cast<size_t>(i)]->addChildren(batch);
    }
    QList<QTreeWidgetItem*> tops;
    for (int t : tree.Tops())
        tops.append(items_[static_cast<size_t>(t)]);
    addTopLevelItems(tops);

    // Expanding comes after attaching, because an item outside a view ignores setExpanded.
    switch (expansion) {
    case Expansion::All:
        expandAll();
        break;
    case Expansion::TopsOnly:
        for (QTreeWidgetItem* top : tops)
            top->setExpanded(true);
        break;
    case Expansion::Keep:
        for (size_t i = 0; i < expanded.size() && i < items_.size(); ++i) {
            if (expanded[i])
                items_[i]->setExpanded(true);
        }
        // mirroring_ is still set, so restoring the current item does not call OnCurrentChanged. A
        // current of -1 finds no item.
        if (QTreeWidgetItem* item = ItemOfNode(current))
            setCurrentItem(item);
        break;
    }
    setUpdatesEnabled(true);
    mirroring_ = false;
}

void CTreeViewEx::SelectNode(int node) {
    if (QTreeWidgetItem* item = ItemOfNode(node)) {
        setCurrentItem(item);
        scrollToItem(item);
    }
}

bool CTreeViewEx::FindInHint(const CStr& word) {
    QTreeWidgetItem* hint = shown_ ? nullptr : topLevelItem(0);
    // Only the piece Mid(0, 4) of the hint's label is compared, and word must equal it exactly.
    if (!hint || LabelOf(hint).Mid(0, 4) != word)
        return false;
    setCurrentItem(hint);
    return true;
}
