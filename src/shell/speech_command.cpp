/*
 * Keeps the speak action in step with the speaker, whose readiness signal sets its enabled state
 * and tips anew, while a failed say leaves the action as it is.
 */
#include "shell/speech_command.h"

#include "commands/command_table.h"
#include "platform/qtcore/gbk_text.h"
#include "platform/speech/speaker.h"
#include "shell/view_container.h"
#include "ui/command_actions.h"

#include <QAction>
#include <QMainWindow>
#include <QStatusBar>

CSpeechCommand::CSpeechCommand(const CCBView& view, ui::CommandActions& actions, QWidget* window)
    : QObject(window), view_(view), actions_(actions), window_(window),
      speaker_(new speech::Speaker(this)) {
    connect(speaker_, &speech::Speaker::readyChanged, this, &CSpeechCommand::ShowSpeechState);
    connect(speaker_, &speech::Speaker::sayFailed, this, &CSpeechCommand::ShowSpeechFailure);
    // Sets the action at once, without waiting for a first readyChanged.
    ShowSpeechState();
}

void CSpeechCommand::Speak() {
    speaker_->Say(platform::FromGbk(view_.CurrentWord().View()));
}

void CSpeechCommand::ShowSpeechState() {
    QAction* speak = actions_.Action(cmd::word::kSpeak);
    const bool ready = speaker_->Ready();
    speak->setEnabled(ready);
    const QString shortName = QString::fromUtf8(cmd::word::kSpeak.shortName);
    const QString detail = ready ? speaker_->VoiceName() : speaker_->Reason();
    // An empty detail leaves the bare short name, with no colon after it.
    speak->setToolTip(detail.isEmpty() ? shortName : shortName + QStringLiteral("：") + detail);
    speak->setStatusTip(ready ? QString::fromUtf8(cmd::word::kSpeak.prompt) : speaker_->Reason());
}

void CSpeechCommand::ShowSpeechFailure(const QString& reason) {
    // In a window that is not a QMainWindow the cast gives null and the failure goes untold.
    if (auto* frame = qobject_cast<QMainWindow*>(window_))
        frame->statusBar()->showMessage(reason, kFailureShownMs);
}
