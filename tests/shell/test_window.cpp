/*
 * Feeds text to a line edit and runs a main window from opened skin to loaded, active frame, then
 * tears it down in reverse.
 */
#include "test_window.h"

#include "shell/view_container.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->clear();
    // One character from 0x80 up, as in "zhōng", sends the whole text as a single commit.
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 0x80;
    if (ascii) {
        QTest::keyClicks(edit, text);
        return;
    }
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(edit, &commit);
}

Window::Window() {
    skin_.Open(skinDir_.filePath(QStringLiteral("test.skn")));
    frame_ = std::make_unique<CMainFrame>(skin_);
    frame_->Create();
    // Listens before the show, so a signal sent during it still counts.
    QSignalSpy pages(frame_->View(), &CCBView::pagesLoaded);
    frame_->show();
    loaded_ = pages.wait(20000);
    frame_->activateWindow();
    // The wait comes first in the && so it runs even after a page timeout.
    loaded_ = QTest::qWaitForWindowActive(frame_.get()) && loaded_;
}

Window::~Window() {
    // The frame was built on the skin, so it goes before the skin closes.
    frame_.reset();
    skin_.Close(false);
}
