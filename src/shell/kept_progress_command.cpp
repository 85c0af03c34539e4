#include "shell/kept_progress_command.h"

#include "commands/command_table.h"
#include "drawn/cb_skim.h"
#include "drawn/cb_test.h"
#include "drawn/practice_panes.h"
#include "platform/ui/dialogs.h"
#include "progress/kept_progress.h"
#include "shell/view_container.h"
#include "ui/command_actions.h"

#include <QAction>

CKeptProgressCommand::CKeptProgressCommand(CCBView& view, ui::CommandActions& actions,
                                           QWidget* window)
    : view_(view), actions_(actions), window_(window) {
    QAction* keep = actions_.Action(cmd::practice::kKeepProgress);
    keep->setChecked(progress::KeepProgress());
    if (keep->isChecked())
        LoadKeptProgress();
}

void CKeptProgressCommand::KeepProgress(bool keep) {
    // A failed write is told by the settings; the check mark shows what stays stored, which is
    // what the end of the run and the next start go by.
    if (!progress::SetKeepProgress(keep))
        actions_.Action(cmd::practice::kKeepProgress)->setChecked(progress::KeepProgress());
    // Kept from now on: what is done so far is there at the next start, come what may.
    if (progress::KeepProgress())
        SaveProgress();
}

void CKeptProgressCommand::LoadKeptProgress() {
    CSkimPractice& skim = view_.SkimPane()->SkimView()->Practice();
    if (progress::LoadKept(skim, QString::fromLatin1(progress::kSkim)))
        skim.Restart(); // at the head the chain was at
    progress::LoadKept(view_.TestPane()->TestView()->Practice(),
                       QString::fromLatin1(progress::kTest));
    view_.SkimPane()->update();
    view_.TestPane()->update();
}

void CKeptProgressCommand::SaveProgress() {
    if (!progress::KeepProgress())
        return;
    // Each exercise on its own: one that cannot be kept does not stop the other. A refusal has
    // been told already; only a failed write leaves an error to show.
    QStringList errors;
    const std::pair<CPracticeTable*, const char*> exercises[] = {
        {&view_.SkimPane()->SkimView()->Practice(), progress::kSkim},
        {&view_.TestPane()->TestView()->Practice(), progress::kTest}};
    for (const auto& [table, exercise] : exercises) {
        QString error;
        if (!progress::SaveKept(*table, QString::fromLatin1(exercise), &error) && !error.isEmpty())
            errors << error;
    }
    if (!errors.isEmpty())
        ui::ShowError(window_, QString::fromUtf8(cmd::practice::kKeepProgress.label),
                      QStringLiteral("无法保存练习进度：%1").arg(errors.join(QLatin1Char('\n'))));
}
