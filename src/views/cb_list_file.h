#pragma once

#include "views/list_view_ex.h"

#include <QString>

// The meaning-research list of the tab "释义研究": a table loaded from one of the research
// files under "Paraphrase/" of the data root. Several rows can be selected.
class CCBListFile : public CListViewEx {
    Q_OBJECT
public:
    // Starts with the eight columns of the word list and no rows.
    explicit CCBListFile(QWidget* parent = nullptr);

    // Loads the research table `name` (GBK file name below "Paraphrase/"), replacing columns
    // and rows. A file that cannot be opened leaves no rows and a one-line message in the
    // view (StatusText, statusChanged); false then.
    bool LoadResearchFile(const CStr& name);
    // The message the view shows over its empty table; "" after a successful load.
    const QString& StatusText() const { return statusText_; }

    bool OnCommand(int id) override;

Q_SIGNALS:
    void statusChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void SetStatusText(const QString& text);

    QString statusText_;
};
