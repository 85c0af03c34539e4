#pragma once

// The one seam through which views open the standard dialogs and message boxes. A test makes a
// `TestAnswers` object; while it lives no real dialog opens: each request takes the next
// queued answer (none queued means the user cancelled) and shown errors are recorded.

#include <QColor>
#include <QFont>
#include <QString>

#include <deque>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace ui {

// The font dialog, started from `initial`; nullopt when cancelled.
std::optional<QFont> ChooseFont(QWidget* parent, const QFont& initial);
// The colour dialog, started from `initial`; nullopt when cancelled.
std::optional<QColor> ChooseColor(QWidget* parent, const QColor& initial);
// The open and save dialogs. `start` is the file or folder shown first, `filter` a
// QFileDialog filter ("Text Files (*.txt);;All Files (*)"). The save dialog asks before an
// existing file is overwritten. nullopt when cancelled.
std::optional<QString> ChooseOpenFile(QWidget* parent, const QString& start, const QString& filter);
std::optional<QString> ChooseSaveFile(QWidget* parent, const QString& start, const QString& filter);
// The save dialog for a file whose kind its suffix says: a name typed without a suffix gets
// the one of the filter chosen ("*.csv": ".csv") before the dialog asks about overwriting.
std::optional<QString> ChooseSaveFileOfKind(QWidget* parent, const QString& start,
                                            const QString& filter);
// What to do with changes not yet saved.
enum class UnsavedAnswer { Save, Discard, Cancel };
// The question before unsaved changes would be lost: 保存, 不保存 or 取消 (Esc).
UnsavedAnswer AskAboutUnsaved(QWidget* parent, const QString& title, const QString& text);
// A modal error message.
void ShowError(QWidget* parent, const QString& title, const QString& text);
// A modal message that reports what was done.
void ShowMessage(QWidget* parent, const QString& title, const QString& text);

// Preloaded answers for the dialogs above; at most one instance at a time.
class TestAnswers {
public:
    struct Error {
        QString title;
        QString text;
    };
    using Message = Error;
    struct FileRequest {
        bool save;
        QString start;
        QString filter;
    };

    TestAnswers();
    ~TestAnswers();
    TestAnswers(const TestAnswers&) = delete;
    TestAnswers& operator=(const TestAnswers&) = delete;

    // nullopt answers as a cancel.
    void QueueFont(const std::optional<QFont>& answer) { Queue(fonts_, answer); }
    void QueueColor(const std::optional<QColor>& answer) { Queue(colors_, answer); }
    void QueueFile(const std::optional<QString>& answer) { Queue(files_, answer); }
    // None queued answers as 取消.
    void QueueUnsaved(UnsavedAnswer answer) { unsaved_.push_back(answer); }

    const std::vector<Error>& Errors() const { return errors_; }
    const std::vector<Message>& Messages() const { return messages_; }
    const std::vector<FileRequest>& FileRequests() const { return fileRequests_; }
    // Font dialogs asked for, with the font each started from.
    const std::vector<QFont>& FontRequests() const { return fontRequests_; }
    // The questions about unsaved changes asked, each its text.
    const std::vector<QString>& UnsavedQuestions() const { return unsavedQuestions_; }

    static TestAnswers* Active();

private:
    friend std::optional<QFont> ChooseFont(QWidget*, const QFont&);
    friend std::optional<QColor> ChooseColor(QWidget*, const QColor&);
    friend std::optional<QString> ChooseOpenFile(QWidget*, const QString&, const QString&);
    friend std::optional<QString> ChooseSaveFile(QWidget*, const QString&, const QString&);
    friend std::optional<QString> ChooseSaveFileOfKind(QWidget*, const QString&, const QString&);
    friend UnsavedAnswer AskAboutUnsaved(QWidget*, const QString&, const QString&);
    friend void ShowError(QWidget*, const QString&, const QString&);
    friend void ShowMessage(QWidget*, const QString&, const QString&);

    // An answer: false for a cancel, else the value chosen.
    template <class T> using Answers = std::deque<std::pair<bool, T>>;
    template <class T> static void Queue(Answers<T>& queue, const std::optional<T>& answer) {
        queue.emplace_back(answer.has_value(), answer.value_or(T()));
    }
    template <class T> static std::optional<T> Take(Answers<T>& queue) {
        if (queue.empty())
            return std::nullopt;
        const std::pair<bool, T> answer = queue.front();
        queue.pop_front();
        if (!answer.first)
            return std::nullopt;
        return answer.second;
    }

    Answers<QFont> fonts_;
    Answers<QColor> colors_;
    Answers<QString> files_;
    std::vector<Error> errors_;
    std::vector<Message> messages_;
    std::vector<FileRequest> fileRequests_;
    std::vector<QFont> fontRequests_;
    std::deque<UnsavedAnswer> unsaved_;
    std::vector<QString> unsavedQuestions_;
};

} // namespace ui
