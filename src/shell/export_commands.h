#pragma once

// The exports: the find box's matches (the 工具 popup, and its key while the list under the box
// is open), and the words of the word list, the catalogue's category or the word tree's branch
// (their popups). Each asks for a file through the export dialog.

class CCBView;
class CFindComboBox;
class QWidget;

class CExportCommands {
public:
    // The words come from `view`'s detail list; everything given must outlive the commands.
    CExportCommands(CCBView& view, CFindComboBox& findBox, QWidget* window);

    void ExportMatches();
    // The words of the view whose popup `menuId` is; nothing for any other menu.
    void ExportWords(int menuId);

private:
    CCBView& view_;
    CFindComboBox& findBox_;
    QWidget* window_;
};
