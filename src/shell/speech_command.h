#pragma once

// 朗读 (the 工具 popup, the toolbar, Ctrl+R and the text views' popup): says the word the record
// view shows. The action is enabled while a Mandarin voice is ready; its tips say which voice,
// or why there is none; a failed say is told in the status bar for a while.

#include <QObject>

namespace speech {
class Speaker;
}
namespace ui {
class CommandActions;
}
class CCBView;
class QWidget;

class CSpeechCommand : public QObject {
    Q_OBJECT
public:
    // How long a failed 朗读 stays in the status bar.
    static constexpr int kFailureShownMs = 8000;

    CSpeechCommand(const CCBView& view, ui::CommandActions& actions, QWidget* window);

    void Speak();

private:
    void ShowSpeechState();
    void ShowSpeechFailure(const QString& reason);

    const CCBView& view_;
    ui::CommandActions& actions_;
    QWidget* window_;
    speech::Speaker* speaker_;
};
