/*
 * Collects the words to export and hands them to the export dialog as entry numbers of the detail
 * list's table, with a name telling where they came from. The find box's search yields entry
 * numbers directly; the views yield words as text, which are looked up in the table first.
 */
#include "shell/export_commands.h"

#include "commands/command_table.h"
#include "platform/qtcore/gbk_text.h"
#include "platform/ui/dialogs.h"
#include "rules/catalogue.h"
#include "rules/cb_list_dbl.h"
#include "rules/tree_words.h"
#include "rules/word_export.h"
#include "shell/find_box.h"
#include "shell/find_completer.h"
#include "shell/view_container.h"
#include "shell/word_export_dialog.h"
#include "views/cb_list_view.h"
#include "views/cb_tree_dir.h"
#include "views/cb_tree_view.h"

#include <QComboBox>

namespace {

QString FromGbk(const CStr& text) {
    return platform::FromGbk(text.View());
}

} // namespace

CExportCommands::CExportCommands(CCBView& view, CFindComboBox& findBox, QWidget* window)
    : view_(view), findBox_(findBox), window_(window) {}

void CExportCommands::ExportMatches() {
    // Asking for the completer also builds the search on first use; it is null while the find box
    // has no table. Its popup is hidden before a message or dialog opens.
    if (findBox_.Completer())
        findBox_.Completer()->popup()->hide();
    const QString text = findBox_.Combo()->currentText().trimmed();
    const std::vector<int> matches = findBox_.Matches(text);
    // Only a text that finds nothing stops here; an empty one goes on to the dialog with no
    // matches.
    if (matches.empty() && !text.isEmpty()) {
        ui::ShowMessage(window_, QStringLiteral("导出词语"),
                        QStringLiteral("查找框中的“%1”没有匹配的词语。").arg(text));
        return;
    }
    CCBListDbl& details = view_.DetailList();
    ExportWithDialog(window_, details.Table(), details.Names(), matches,
                     QStringLiteral("查找-") + text);
}

void CExportCommands::ExportWords(int menuId) {
    std::vector<CStr> words;
    QString name;
    if (menuId == menu::kWordList) {
        const CCBListView& list = *view_.WordList();
        for (int row = 0; row < list.RowCount(); ++row)
            words.push_back(list.CellText(row, 0));
        name = QStringLiteral("表形视图");
    } else if (menuId == menu::kCatalogue) {
        const CLabelTree& tree = view_.Catalogue()->Tree();
        const int category = CategoryOf(tree, view_.Catalogue()->CurrentNode());
        words = CategoryWords(tree, category);
        // A negative category means that the current node belongs to none, so it must not index
        // the tree.
        name = category < 0 ? QStringLiteral("分类目录") : FromGbk(tree.At(category).label);
    } else if (menuId == menu::kWordTree) {
        const CLabelTree& tree = view_.WordTree()->Tree();
        const int node = view_.WordTree()->CurrentNode();
        words = BranchWords(tree, node);
        name = QStringLiteral("树形视图");
        // The node is tested before it is used as an index, as there may be no current one. A top
        // item adds no label; below it the first four GBK bytes are two characters, so 天下 gives
        // 树形视图-天下.
        if (node >= 0 && tree.At(node).parent >= 0)
            name += QLatin1Char('-') + FromGbk(tree.At(node).label.Mid(0, 4));
    } else {
        return;
    }
    CCBListDbl& details = view_.DetailList();
    ExportWithDialog(window_, details.Table(), details.Names(),
                     EntriesOfWords(details.Table(), words), name);
}
