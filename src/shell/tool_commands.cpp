#include "shell/tool_commands.h"

#include "commands/command_table.h"
#include "drawn/cb_skim.h"
#include "drawn/cb_test.h"
#include "drawn/practice_panes.h"
#include "platform/qtcore/gbk_text.h"
#include "platform/speech/speaker.h"
#include "platform/ui/dialogs.h"
#include "progress/kept_progress.h"
#include "rules/catalogue.h"
#include "rules/tree_words.h"
#include "rules/word_export.h"
#include "rules/word_search.h"
#include "shell/find_box.h"
#include "shell/find_completer.h"
#include "shell/view_container.h"
#include "shell/word_export_dialog.h"
#include "ui/command_actions.h"
#include "ui/popup_menu.h"
#include "views/cb_edit_dbl.h"
#include "views/cb_list_view.h"
#include "views/cb_tree_dir.h"
#include "views/cb_tree_view.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>

#include <algorithm>

namespace {

QString FromGbk(const CStr& text) {
    return platform::FromGbk(text.View());
}

} // namespace

CToolCommands::CToolCommands(CCBView& view, CFindComboBox& findBox, ui::CommandActions& actions,
                             QWidget* window)
    : QObject(window), view_(view), findBox_(findBox), actions_(actions), window_(window) {
    for (const ExtraKind kind :
         {ExtraKind::kClassCodes, ExtraKind::kExplanations, ExtraKind::kEnglish})
        table_.LoadExtra(kind);
    search_ = std::make_unique<CWordSearch>(table_);
    completer_ = new CFindCompleter(table_, *search_, this);
    findBox_.SetCompleter(completer_);
    // The export's key works while the list under the box is open.
    completer_->popup()->addAction(actions_.Action(cmd::word::kExportMatches));

    speaker_ = new speech::Speaker(this);
    connect(speaker_, &speech::Speaker::readyChanged, this, &CToolCommands::ShowSpeechState);
    connect(speaker_, &speech::Speaker::sayFailed, this, &CToolCommands::ShowSpeechFailure);
    ShowSpeechState();

    QAction* keep = actions_.Action(cmd::practice::kKeepProgress);
    keep->setChecked(progress::KeepProgress());
    if (keep->isChecked())
        LoadKeptProgress();
}

CToolCommands::~CToolCommands() = default;

void CToolCommands::ExtendViewPopups() {
    const QList<ui::PopupMenu*> popups = {view_.RecordView()->Popup(), view_.ReadingView()->Popup(),
                                          view_.WordList()->Popup(), view_.Catalogue()->Popup(),
                                          view_.WordTree()->Popup()};
    for (ui::PopupMenu* popup : popups) {
        const auto items = menu::AddedViewItems(popup->MenuId());
        if (items.empty())
            continue;
        QMenu* menu = popup->Menu();
        menu->addSeparator();
        for (const cmd::Command* command : items)
            menu->addAction(actions_.Action(*command));
        // The view knows nothing of these ids; their choice comes here.
        connect(popup, &ui::PopupMenu::commandChosen, this,
                [this, menuId = popup->MenuId()](const cmd::Command* command) {
                    OnViewCommand(menuId, *command);
                });
    }
}

bool CToolCommands::Run(const cmd::Command& command) {
    if (&command == &cmd::word::kSpeak) {
        Speak();
        return true;
    }
    if (&command == &cmd::word::kExportMatches) {
        ExportMatches();
        return true;
    }
    if (&command == &cmd::practice::kKeepProgress) {
        KeepProgress(actions_.Action(command)->isChecked());
        return true;
    }
    return false;
}

void CToolCommands::OnViewCommand(int menuId, const cmd::Command& command) {
    const auto items = menu::AddedViewItems(menuId);
    if (std::find(items.begin(), items.end(), &command) == items.end())
        return; // the view's own
    if (&command == &cmd::word::kExportWords)
        ExportWords(menuId);
    else
        Run(command);
}

void CToolCommands::Speak() {
    speaker_->Say(FromGbk(view_.CurrentWord()));
}

void CToolCommands::ShowSpeechState() {
    QAction* speak = actions_.Action(cmd::word::kSpeak);
    const bool ready = speaker_->Ready();
    speak->setEnabled(ready);
    const QString shortName = QString::fromUtf8(cmd::word::kSpeak.shortName);
    const QString detail = ready ? speaker_->VoiceName() : speaker_->Reason();
    speak->setToolTip(detail.isEmpty() ? shortName : shortName + QStringLiteral("：") + detail);
    speak->setStatusTip(ready ? QString::fromUtf8(cmd::word::kSpeak.prompt) : speaker_->Reason());
}

void CToolCommands::ShowSpeechFailure(const QString& reason) {
    if (auto* frame = qobject_cast<QMainWindow*>(window_))
        frame->statusBar()->showMessage(reason, kFailureShownMs);
}

std::vector<int> CToolCommands::Matches(const QString& text) const {
    return search_->Find(text.trimmed().toStdString());
}

void CToolCommands::ExportMatches() {
    completer_->popup()->hide();
    const QString text = findBox_.Combo()->currentText().trimmed();
    const std::vector<int> matches = Matches(text);
    if (matches.empty() && !text.isEmpty()) {
        ui::ShowMessage(window_, QStringLiteral("导出词语"),
                        QStringLiteral("查找框中的“%1”没有匹配的词语。").arg(text));
        return;
    }
    ExportWithDialog(window_, table_, names_, matches, QStringLiteral("查找-") + text);
}

void CToolCommands::ExportWords(int menuId) {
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
        name = category < 0 ? QStringLiteral("分类目录") : FromGbk(tree.At(category).label);
    } else if (menuId == menu::kWordTree) {
        const CLabelTree& tree = view_.WordTree()->Tree();
        const int node = view_.WordTree()->CurrentNode();
        words = BranchWords(tree, node);
        name = QStringLiteral("树形视图");
        if (node >= 0 && tree.At(node).parent >= 0)
            name += QLatin1Char('-') + FromGbk(tree.At(node).label.Mid(0, 4));
    } else {
        return;
    }
    ExportWithDialog(window_, table_, names_, EntriesOfWords(table_, words), name);
}

void CToolCommands::KeepProgress(bool keep) {
    // A failed write is told by the settings; the check mark shows what stays stored, which is
    // what the end of the run and the next start go by.
    if (!progress::SetKeepProgress(keep))
        actions_.Action(cmd::practice::kKeepProgress)->setChecked(progress::KeepProgress());
    // Kept from now on: what is done so far is there at the next start, come what may.
    if (progress::KeepProgress())
        SaveProgress();
}

void CToolCommands::LoadKeptProgress() {
    CSkimPractice& skim = view_.SkimPane()->SkimView()->Practice();
    if (progress::LoadKept(skim, QString::fromLatin1(progress::kSkim)))
        skim.Restart(); // at the head the chain was at
    progress::LoadKept(view_.TestPane()->TestView()->Practice(),
                       QString::fromLatin1(progress::kTest));
    view_.SkimPane()->update();
    view_.TestPane()->update();
}

void CToolCommands::SaveProgress() {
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
