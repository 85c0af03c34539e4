#pragma once

// The two practice tabs of the view container. Each pairs a table of head characters with an
// exercise view in a splitter whose bar stays 200 pixels from its top or left edge, and the
// table shows the practice table of the exercise beside it:
//   "静态练习": CSkimPane, tableA ("CBListA") above skimView; a click in tableA starts the
//               skim chain at that entry and gives skimView the focus.
//   "动态测试": CTestPane, tableB ("CBListB") left of testView; a click there only repaints.
//
// Wiring in the container:
//   auto* skim = new CSkimPane(&skinFile, rightTabs);
//   auto* test = new CTestPane(&skinFile, rightTabs);
//   rightTabs->AddPage(skim, QString::fromUtf8(kSkimTabCaption));   // tab 2
//   rightTabs->AddPage(test, QString::fromUtf8(kTestTabCaption));   // tab 3
//   CSkinMenu skinMenu(skinFile, SkinViews(*skim, *test));          // the 界面风格 menu
// The skin file must outlive both panes: each view writes its looks into it when destroyed.

#include "platform/skin/skinned_view.h"

#include <QSplitter>

#include <vector>

class CCBList;
class CCBSkim;
class CCBTest;
class CSkinFile;

inline constexpr const char* kSkimTabCaption = "静态练习";
inline constexpr const char* kTestTabCaption = "动态测试";
inline constexpr int kPracticeBarPosition = 200;

class CSkimPane : public QSplitter {
    Q_OBJECT
public:
    explicit CSkimPane(CSkinFile* skin, QWidget* parent = nullptr);
    CCBList* TableA() const { return tableA_; }
    CCBSkim* SkimView() const { return skimView_; }

private:
    CCBList* tableA_;
    CCBSkim* skimView_;
};

// The bar of "动态测试" stands 200 pixels from the left unless the test view would then be too
// narrow for its counter line: the table then yields down to a few columns of its own. A bar
// the user has dragged stays where it was put.
class CTestPane : public QSplitter {
    Q_OBJECT
public:
    static constexpr int kLeastTableColumns = 3;

    explicit CTestPane(CSkinFile* skin, QWidget* parent = nullptr);
    CCBList* TableB() const { return tableB_; }
    CCBTest* TestView() const { return testView_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceBar();

    CCBList* tableB_;
    CCBTest* testView_;
    bool userMoved_ = false;
};

// The four drawn views in the order the skin switch saves and loads them: tableA, tableB,
// skimView, testView.
std::vector<SkinnedView*> SkinViews(CSkimPane& skim, CTestPane& test);
