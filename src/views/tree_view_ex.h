#pragma once

// The tree-view base of the word tree and the catalogue: one QTreeWidget that mirrors a
// CLabelTree, the hint item shown before the first build, the view font, expand and collapse
// all, and the popup menu. Labels are never editable.

#include "rules/label_tree.h"

#include <QByteArray>
#include <QFont>
#include <QTreeWidget>

#include <vector>

namespace ui {
class PopupMenu;
}

class CTreeViewEx : public QTreeWidget {
    Q_OBJECT
public:
    CTreeViewEx(int menuId, QWidget* parent);

    void ExpandAll();
    void CollapseAll();
    // The font command: the font dialog, started from viewFont.
    void ChooseViewFont();
    const QFont& ViewFont() const { return viewFont; }

    ui::PopupMenu* Popup() const { return popup_; }
    // The item showing node `node` of the mirrored tree, or nullptr.
    QTreeWidgetItem* ItemOfNode(int node) const;
    // The node an item shows; -1 for the hint item.
    int NodeOf(const QTreeWidgetItem* item) const;
    // The node of the current item; -1 when there is none.
    int CurrentNode() const { return NodeOf(currentItem()); }
    // The GBK label of an item.
    CStr LabelOf(const QTreeWidgetItem* item) const;

    // Runs a command of the popup menu (or of the main menu's matching popup); false when the
    // view does not know it.
    virtual bool OnCommand(int id);

protected:
    // Replaces the items by the nodes of `tree` (which must outlive the mirror). With
    // `keepState` the expansion and the current item of the nodes are kept (after a sort);
    // otherwise every node is expanded (`expandAll`) or only the tops.
    enum class Expansion { All, TopsOnly, Keep };
    void Mirror(const CLabelTree& tree, Expansion expansion);
    // Selects the item of `node` as the current item (which notifies, unless it already was).
    void SelectNode(int node);
    // The find before the first fill: the hint item is then the only item, compared like any.
    bool FindInHint(const CStr& word);
    // A change of the current item to one of the mirrored nodes. Not called while the items
    // are being replaced, for the hint item, nor for the item Qt makes current when the view
    // takes the focus without one: neither is the user's pick.
    virtual void OnCurrentChanged(QTreeWidgetItem* item) = 0;
    void focusInEvent(QFocusEvent* event) override;

    QFont viewFont;

private:
    void ShowHint();

    ui::PopupMenu* popup_;
    const CLabelTree* shown_ = nullptr;
    std::vector<QTreeWidgetItem*> items_; // node id -> item
    bool mirroring_ = false;
    bool takingFocus_ = false;
};
