#pragma once

// 保留练习进度: whether the exercises' progress is kept between runs. When it is, the kept
// progress is read into the exercises at the start and written at the end of the run.

namespace ui {
class CommandActions;
}
class CCBView;
class QWidget;

class CKeptProgressCommand {
public:
    // Shows the stored setting on the action and reads the kept progress when it is on.
    CKeptProgressCommand(CCBView& view, ui::CommandActions& actions, QWidget* window);

    // The action was toggled to `keep`.
    void KeepProgress(bool keep);
    // Writes the exercises' progress when it is kept.
    void SaveProgress();

private:
    void LoadKeptProgress();

    CCBView& view_;
    ui::CommandActions& actions_;
    QWidget* window_;
};
