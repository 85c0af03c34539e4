/*
 * Shows and withdraws a view's hint by remembering the text it put up: Clear compares that text
 * with the bar's current message and leaves a different one alone.
 */
#include "drawn/status_hint.h"

#include "platform/qtcore/interface_language.h"
#include "practice/answer_hint.h"

#include <QMainWindow>
#include <QStatusBar>

namespace {

QStatusBar* BarOf(QWidget* view) {
    auto* window = qobject_cast<QMainWindow*>(view->window());
    // QMainWindow::statusBar() would create a bar where there is none; a search among direct
    // children does not.
    return window ? window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

void CStatusHint::Show(const QString& text) {
    QStatusBar* bar = BarOf(view_);
    if (!bar)
        return;
    shown_ = text;
    if (bar->currentMessage() != text)
        bar->showMessage(text);
}

void CStatusHint::Clear() {
    QStatusBar* bar = BarOf(view_);
    if (bar && !shown_.isEmpty() && bar->currentMessage() == shown_)
        bar->clearMessage();
    shown_.clear();
}

std::string TranslatedHint(const char* text) {
    return platform::Translate(hint::kContext, text).toStdString();
}
