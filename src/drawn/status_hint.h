#pragma once

// A view's hint in the status bar of the main window that holds it: shown while the view has
// the keyboard, taken off when it loses it, unless something else has been shown since.

#include <QString>

#include <string>

class QWidget;

class CStatusHint {
public:
    explicit CStatusHint(QWidget* view) : view_(view) {}

    // Shows `text` (no time limit); nothing when the view is in no main window.
    void Show(const QString& text);
    // Takes the hint shown last off the bar, if the bar still shows it.
    void Clear();

private:
    QWidget* view_;
    QString shown_;
};

// One of the exercises' texts (practice/answer_hint.h) in the interface's language, UTF-8.
std::string TranslatedHint(const char* text);
