#include "test_window.h"

#include "shell/view_container.h"

#include <QSignalSpy>
#include <QTest>

Window::Window() {
    skin_.Open(skinDir_.filePath(QStringLiteral("test.skn")));
    frame_ = std::make_unique<CMainFrame>(skin_);
    frame_->Create();
    QSignalSpy pages(frame_->View(), &CCBView::pagesLoaded);
    frame_->show();
    loaded_ = pages.wait(20000);
    frame_->activateWindow();
    loaded_ = QTest::qWaitForWindowActive(frame_.get()) && loaded_;
}

Window::~Window() {
    frame_.reset();
    skin_.Close(false);
}
