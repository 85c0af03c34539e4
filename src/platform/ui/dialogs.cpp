/*
 * Wraps Qt's modal dialogs as plain functions that return the user's choice. Each function first
 * looks at the one shared pointer to a living TestAnswers; when it is set, the call works from
 * that object's queues and records and returns before any widget is built. Otherwise the real
 * dialog runs, owned by a top-level window, and its way of saying "cancelled" is turned into
 * nullopt or UnsavedAnswer::Cancel.
 */
#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {
// Not owned: the TestAnswers constructor points it at the new object and the destructor resets it.
// Null means real dialogs open.
TestAnswers* activeAnswers = nullptr;

// Dialogs belong to the window the user works in, as the standard dialogs did.
QWidget* Owner(QWidget* parent) {
    // A view passes itself, so its top-level window is looked up. Without a parent the active
    // window serves, which may be null; the dialog then has no owner.
    if (parent)
        return parent->window();
    return QApplication::activeWindow();
}
} // namespace

TestAnswers::TestAnswers() {
    activeAnswers = this;
}
TestAnswers::~TestAnswers() {
    // Only the registered object clears the pointer, so destroying an older one leaves a newer one
    // in force.
    if (activeAnswers == this)
        activeAnswers = nullptr;
}
TestAnswers* TestAnswers::Active() {
    return activeAnswers;
}

std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial) {
    if (TestAnswers* t = TestAnswers::Active()) {
        // Recorded before the answer is taken, so a request answered by a cancel is still listed.
        t->fontRequests_.push_back(initial);
        return TestAnswers::Take(t->fonts_);
    }
    // getFont returns the initial font on a cancel, so only this flag tells a cancel from choosing
    // the same font again.
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, initial, Owner(parent));
    if (!ok)
        return std::nullopt;
    return chosen;
}

std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial) {
    if (TestAnswers* t = TestAnswers::Active())
        return TestAnswers::Take(t->colors_);
    const QColor chosen = QColorDialog::getColor(initial, Owner(parent));
    // Qt reports a cancelled colour dialog as an invalid colour.
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

std::optional<QString> ChooseOpenFile(QWidget* parent, const QString& start,
                                      const QString& filter) {
    if (TestAnswers* t = TestAnswers::Active()) {
        // The flag false marks an open request. All three file functions take from the same answer
        // queue, so answers must be queued in the order the dialogs will be asked for.
        t->fileRequests_.push_back({false, start, filter});
        return TestAnswers::Take(t->files_);
    }
    const QString path = QFileDialog::getOpenFileName(Owner(parent), QString(), start, filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> ChooseSaveFile(QWidget* parent, const QString& start,
                                      const QString& filter) {
    if (TestAnswers* t = TestAnswers::Active()) {
        t->fileRequests_.push_back({true, start, filter});
        return TestAnswers::Take(t->files_);
    }
    const QString path = QFileDialog::getSaveFileName(Owner(parent), QString(), start, filter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

namespace {
// The suffix a filter's first pattern names: "CSV (*.csv)" gives "csv".
QString SuffixOfFilter(const QString& filter) {
    // Later patterns are ignored: "Images (*.png *.jpg)" gives "png". "All Files (*)" has no "*."
    // and "(*.*)" has no letter or digit after it; both give an empty suffix, so nothing is
    // appended to a typed name.
    const qsizetype star = filter.indexOf(QLatin1String("*."));
    if (star < 0)
        return {};
    qsizetype end = star + 2;
    while (end < filter.size() && filter[end].isLetterOrNumber())
        ++end;
    return filter.mid(star + 2, end - star - 2);
}
} // namespace

std::optional<QString> ChooseSaveFileOfKind(QWidget* parent, const QString& start,
                                            const QString& filter) {
    if (TestAnswers* t = TestAnswers::Active()) {
        t->fileRequests_.push_back({true, start, filter});
        return TestAnswers::Take(t->files_);
    }
    // Built as an object because the static getSaveFileName offers no way to set a default suffix.
    QFileDialog dialog(Owner(parent), QString(), start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // `filter` may hold several filters joined by ";;"; the first pattern found sets the starting
    // suffix, and the connection below replaces it whenever the user picks another filter.
    dialog.setDefaultSuffix(SuffixOfFilter(filter));
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& chosen) { dialog.setDefaultSuffix(SuffixOfFilter(chosen)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

void ShowMessage(QWidget* parent, const QString& title, const QString& text) {
    if (TestAnswers* t = TestAnswers::Active()) {
        t->messages_.push_back({title, text});
        return;
    }
    QMessageBox::information(Owner(parent), title, text);
}

UnsavedAnswer AskAboutUnsaved(QWidget* parent, const QString& title, const QString& text) {
    if (TestAnswers* t = TestAnswers::Active()) {
        t->unsavedQuestions_.push_back(text);
        // The question has been recorded by now, so it is listed even when no answer is queued.
        if (t->unsaved_.empty())
            return UnsavedAnswer::Cancel;
        const UnsavedAnswer answer = t->unsaved_.front();
        t->unsaved_.pop_front();
        return answer;
    }
    QMessageBox box(QMessageBox::Warning, title, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, Owner(parent));
    // Our own labels: the window speaks Chinese whatever Qt's translations say.
    box.button(QMessageBox::Save)->setText(QCoreApplication::translate("Dialogs", "保存"));
    box.button(QMessageBox::Discard)->setText(QCoreApplication::translate("Dialogs", "不保存"));
    box.button(QMessageBox::Cancel)->setText(QCoreApplication::translate("Dialogs", "取消"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    // The closing button's code comes back from exec; Esc and the window's close button arrive as
    // Cancel through the escape button set above.
    switch (box.exec()) {
    case QMessageBox::Save:
        return UnsavedAnswer::Save;
    case QMessageBox::Discard:
        return UnsavedAnswer::Discard;
    default:
        return UnsavedAnswer::Cancel;
    }
}

void ShowError(QWidget* parent, const QString& title, const QString& text) {
    if (TestAnswers* t = TestAnswers::Active()) {
        t->errors_.push_back({title, text});
        return;
    }
    QMessageBox::critical(Owner(parent), title, text);
}

} // namespace ui
