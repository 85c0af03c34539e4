#pragma once

// The list under the find box: while the user types, the entries the text matches (characters,
// a pattern or pinyin, see CWordSearch), best first, each with its word, its pinyin with tone
// marks and the start of its English. Choosing a row (click, or arrow keys and Enter) reports
// its word; Enter with no row chosen leaves the box's own search alone.

#include "data/word_table.h"

#include <QAbstractItemView>
#include <QAbstractTableModel>
#include <QCompleter>
#include <QPointer>

#include <vector>

class CWordSearch;
class QLineEdit;

class CMatchModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { kWord, kPinyin, kEnglish, kColumns };
    // The English column shows this many characters at most.
    static constexpr int kEnglishStart = 40;
    // What the pinyin column adds for a virtual entry (two characters that make no word).
    static QString VirtualMark();

    CMatchModel(const CWordTable& table, QObject* parent);

    void SetEntries(std::vector<int> entries);
    const std::vector<int>& Entries() const { return entries_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const CWordTable& table_;
    std::vector<int> entries_;
};

class CFindCompleter : public QCompleter {
    Q_OBJECT
public:
    // `table` (with kinds 1 and 2 loaded) and `search` must outlive the completer.
    CFindCompleter(const CWordTable& table, const CWordSearch& search, QObject* parent = nullptr);

    // Serves `edit`: its edits list their matches below it.
    void Attach(QLineEdit* edit);
    // Lists the matches of `text`; the popup shows while there are some.
    void Update(const QString& text);

    // The matches last listed, best first.
    const std::vector<int>& Matches() const { return model_->Entries(); }
    CMatchModel* Model() const { return model_; }

Q_SIGNALS:
    // A row was chosen: its word.
    void wordChosen(const QString& word);
    // The matches of the text were listed: how many there are.
    void listed(int matches);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose(const QModelIndex& index);

    const CWordSearch& search_;
    CMatchModel* model_;
    QPointer<QAbstractItemView> list_;
    QLineEdit* edit_ = nullptr;
};
