#pragma once

// The find box of the toolbar: an editable combo box of at most 200 pixels with its find
// button. Enter or the button searches; the list keeps every searched text once, most
// recent first, for the run.

#include <QComboBox>
#include <QWidget>

class QToolButton;

class CFindComboBox : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxComboWidth = 200;

    explicit CFindComboBox(QWidget* parent = nullptr);

    // Takes the edited text, puts it at the top of the history and emits findRequested; an
    // empty text (or only white space) does nothing.
    void FindFromBox();

    QComboBox* Combo() const { return combo_; }
    QToolButton* Button() const { return button_; }
    QStringList History() const;

Q_SIGNALS:
    // The trimmed text to search for.
    void findRequested(const QString& text);

private:
    QComboBox* combo_;
    QToolButton* button_;
};
