#pragma once

// One of the container's two tab controls. Each tab holds one page widget; only the current
// tab's page is shown and enabled, the others stay hidden and disabled, as the views expect.

#include <QTabWidget>

class CStr;

class CTabView : public QTabWidget {
    Q_OBJECT
public:
    explicit CTabView(QWidget* parent = nullptr);

    // Appends a tab showing `page` under `caption` (UTF-8 text); with `activate`, or when it is
    // the only tab, it becomes the current one.
    int AddPage(QWidget* page, const QString& caption, bool activate);
    // Makes tab `index` current as a user's click would (with the page switch); out of range
    // does nothing.
    void ShowPage(int index);
    // The first tab whose caption equals `gbkCaption`, comparing at most its first 31 bytes; -1
    // when there is none.
    int FindTab(const CStr& gbkCaption) const;

private:
    void OnCurrentChanged(int index);

    QWidget* shown_ = nullptr;
};
