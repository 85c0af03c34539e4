#pragma once

// The main window's client: two tab controls side by side holding every view, filled before
// the window shows, and the routing between them. Views never call each other; each reports
// to the container, which decides what the others show.

#include "data/cstr.h"
#include "pages/page_home.h"
#include "pages/page_kind.h"
#include "pages/page_poem.h"
#include "pages/page_word.h"
#include "pageview/page_view.h"
#include "rules/cb_list_dbl.h"
#include "rules/shown_history.h"

#include <QSplitter>

#include <vector>

class CCBEditDbl;
class CSkimPane;
class CSkinFile;
class CTestPane;
class CCBListFile;
class CCBListView;
class CCBTreeDir;
class CCBTreeView;
class CTabView;

// Tab positions of the left control, in tab order.
namespace lefttab {
inline constexpr int kHome = 0;
inline constexpr int kReading = 1;
inline constexpr int kCatalogue = 2;
inline constexpr int kWordList = 3;
inline constexpr int kWordTree = 4;
inline constexpr int kResearch = 5;
inline constexpr int kKindPage = 6;
inline constexpr int kFormationPage = 7;
inline constexpr int kScripturePage = 8;
} // namespace lefttab

class CCBView : public QSplitter {
    Q_OBJECT
public:
    // The drawn views of the practice tabs keep their looks in `skin`, which must outlive them.
    explicit CCBView(CSkinFile* skin, QWidget* parent = nullptr);
    ~CCBView() override;

    // Adds every view to its tab, fills the lists and trees and shows the record of row 0.
    // The page views load their templates once the window has painted (LoadPages), so that it
    // is usable first.
    void Create();
    // Loads the templates of the pages in view, the home page and then the word page; a page
    // of a hidden tab loads when its tab first comes forward. The first paint queues it;
    // calling it earlier starts it at once, later calls do nothing. pagesLoaded follows. The
    // word page then shows the record the views show.
    void LoadPages();

    // Shows the record of the word `text` locates (see CCBListDbl::LocateWord) in the record
    // view and on the word page; the whole word found, or "" when none.
    CStr ShowWord(const CStr& text);
    // ShowWord, then selects the word found in the view of the current left tab, which takes
    // the keyboard focus unless `focusView` is false; the whole word found, or "".
    CStr ShowWordEverywhere(const CStr& text, bool focusView = true);
    // The same for the word of a row of the detail list (an entry of the table).
    CStr ShowRowEverywhere(int row, bool focusView = true);
    // 后退 and 前进 over the words shown, as ShowRowEverywhere without taking the focus; false
    // when there is no step that way.
    bool GoBack();
    bool GoForward();
    const CShownHistory& History() const { return history_; }
    // The bar stays where it is instead of starting in the middle (it was restored).
    void KeepSplit() { split_ = true; }
    // The word whose record the record view shows (GBK).
    const CStr& CurrentWord() const { return currentWord_; }

    CTabView* LeftTabs() const { return leftTabs; }
    CTabView* RightTabs() const { return rightTabs; }
    CCBPageView<CPageKind>* KindPage() const { return kindPage; }
    CCBPageView<CPageKind>* FormationPage() const { return formationPage; }
    CCBPageView<CPagePoem>* ScripturePage() const { return scripturePage; }
    CCBPageView<CPageHome>* HomePage() const { return homePage; }
    CCBPageView<CPageWord>* WordPage() const { return wordPage; }
    // The row store of every word and field: what finds words, records and matches.
    CCBListDbl& DetailList() { return detailList; }
    const CCBListDbl& DetailList() const { return detailList; }
    CCBEditDbl* RecordView() const { return recordView; }
    CCBEditDbl* ReadingView() const { return readingView; }
    CCBTreeDir* Catalogue() const { return catalogue; }
    CCBListView* WordList() const { return wordList; }
    CCBTreeView* WordTree() const { return wordTree; }
    CCBListFile* ResearchList() const { return researchList; }
    CSkimPane* SkimPane() const { return skimPane; }
    CTestPane* TestPane() const { return testPane; }

Q_SIGNALS:
    // The window has painted its native views; the pages in view start loading now.
    void pagesStarting();
    // The pages in view (the home and word pages) have loaded and are shown.
    void pagesLoaded();
    // A word was shown, or a step back or forward made: History() changed.
    void historyChanged();
    // A one-line note for the status bar.
    void statusNote(const QString& line);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // A window never painted loads its pages this long after it was shown.
    static constexpr int kUnpaintedPagesMs = 2000;

    // The word page loads this long after the home page started at the latest.
    static constexpr int kWordPageLatestMs = 3000;

    void LoadWordPage();
    void OnStartPageShown();
    void LoadPageOfTab(int index);
    void ConnectViews();
    void ShowRecordOfRow(int row);
    CStr ShowRow(int row);
    void LocateInLeftView(const CStr& found, bool focusView);
    bool GoTo(int row);
    void ShowRecordOnWordPage(int row);
    void OnWordPageLink(const CStr& text);
    void OnHomeLink(const CStr& text);
    void OnCategorySelected(const CStr& contents);

    CTabView* leftTabs;
    CTabView* rightTabs;
    CCBPageView<CPageKind>* kindPage;
    CCBPageView<CPageKind>* formationPage;
    CCBPageView<CPagePoem>* scripturePage;
    CCBPageView<CPageHome>* homePage;
    CCBPageView<CPageWord>* wordPage;
    CCBListDbl detailList;
    CCBEditDbl* recordView;
    CCBEditDbl* readingView;
    CCBTreeDir* catalogue;
    CCBListView* wordList;
    CCBTreeView* wordTree;
    CCBListFile* researchList;
    CSkimPane* skimPane;
    CTestPane* testPane;
    int currentRow_ = 0;
    CStr currentWord_;
    // A word or category has been shown since the views were filled.
    bool picked_ = false;
    bool loadingWordPage_ = false;
    bool pagesQueued_ = false;
    bool pagesStarted_ = false;
    int startPagesShown_ = 0;
    bool split_ = false;
    CShownHistory history_;
    bool goingThroughHistory_ = false;
    // The left views that select a word shown everywhere while they are current.
    struct Finder {
        QWidget* view;
        CWordFinder* finder;
    };
    std::vector<Finder> finders_;
};
