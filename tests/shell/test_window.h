#pragma once

// A main window of its own for a test, on a skin in a scratch folder, shown and with its pages
// loaded.

#include "platform/skin/skin_file.h"
#include "shell/main_frame.h"

#include <QTemporaryDir>

#include <memory>

class QLineEdit;

// Types `text` into an emptied line edit, as a user would: keys for ASCII, the commit of an
// input method for Chinese and tone marks.
void TypeInto(QLineEdit* edit, const QString& text);

class Window {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    CMainFrame* operator->() const { return frame_.get(); }
    CMainFrame* get() const { return frame_.get(); }
    bool Loaded() const { return loaded_; }

private:
    QTemporaryDir skinDir_;
    CSkinFile skin_;
    std::unique_ptr<CMainFrame> frame_;
    bool loaded_ = false;
};
