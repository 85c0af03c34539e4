#include "shell/view_container.h"

#include "data/word_record.h"
#include "drawn/practice_panes.h"
#include "platform/paths.h"
#include "platform/qtcore/gbk_text.h"
#include "platform/qtcore/interface_language.h"
#include "platform/ui/gpu_composition.h"
#include "shell/tab_view.h"
#include "views/cb_edit_dbl.h"
#include "views/cb_list_file.h"
#include "views/cb_list_view.h"
#include "views/cb_tree_dir.h"
#include "views/cb_tree_view.h"

#include <QFileInfo>
#include <QTabBar>
#include <QTimer>

#include <algorithm>

namespace {

// Room beside a tab bar for the pane's frame.
constexpr int kTabBarSlack = 4;

// A slot for a view's signal carrying GBK text: `take` gets the text as CStr.
template <class Take> auto TakingText(Take take) {
    return [take](const QByteArray& gbk) { take(CStr::FromBytes(gbk)); };
}

// The record's field labels in the interface's language, made once the translation is in.
const RecordLabels& TranslatedRecordLabels() {
    static const RecordLabels labels = [] {
        RecordLabels gbk;
        for (int k = 0; k < kRecordFields; ++k)
            gbk[k] = CStr::FromBytes(
                platform::ToGbk(platform::Translate(kRecordLabelContext, kRecordLabels[k])));
        return gbk;
    }();
    return labels;
}

} // namespace

CCBView::CCBView(CSkinFile* skin, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent), leftTabs(new CTabView(this)),
      rightTabs(new CTabView(this)), kindPage(new CCBPageView<CPageKind>(leftTabs)),
      formationPage(new CCBPageView<CPageKind>(leftTabs)),
      scripturePage(new CCBPageView<CPagePoem>(leftTabs)),
      homePage(new CCBPageView<CPageHome>(leftTabs)),
      wordPage(new CCBPageView<CPageWord>(rightTabs)), recordView(new CCBEditDbl(rightTabs)),
      readingView(new CCBEditDbl(leftTabs)), catalogue(new CCBTreeDir(leftTabs)),
      wordList(new CCBListView(leftTabs)), wordTree(new CCBTreeView(leftTabs)),
      researchList(new CCBListFile(leftTabs)), skimPane(new CSkimPane(skin, rightTabs)),
      testPane(new CTestPane(skin, rightTabs)) {
    setObjectName(QStringLiteral("CBViewWindow"));
    leftTabs->setObjectName(QStringLiteral("leftTabs"));
    rightTabs->setObjectName(QStringLiteral("rightTabs"));
    kindPage->setObjectName(QStringLiteral("kindPage"));
    formationPage->setObjectName(QStringLiteral("formationPage"));
    scripturePage->setObjectName(QStringLiteral("scripturePage"));
    homePage->setObjectName(QStringLiteral("homePage"));
    wordPage->setObjectName(QStringLiteral("wordPage"));
    recordView->setObjectName(QStringLiteral("recordView"));
    readingView->setObjectName(QStringLiteral("readingView"));
    addWidget(leftTabs);
    addWidget(rightTabs);
    setChildrenCollapsible(false);
    finders_ = {{readingView, readingView},    {catalogue, catalogue},
                {wordList, wordList},          {wordTree, wordTree},
                {kindPage, kindPage},          {formationPage, formationPage},
                {scripturePage, scripturePage}};
    ConnectViews();
}

CCBView::~CCBView() = default;

void CCBView::Create() {
    // The bar keeps its proportional place when the window is sized.
    setStretchFactor(0, 1);
    setStretchFactor(1, 1);

    scripturePage->SetPageMode(PageMode::kScripture);
    formationPage->SetPageMode(PageMode::kByFormation);
    detailList.FillDetails(CWordTable::kEntries);

    rightTabs->AddPage(wordPage, tr("页面视图"), true);
    rightTabs->AddPage(recordView, tr("文本视图"), true);
    leftTabs->AddPage(homePage, tr("开始"), true);
    leftTabs->AddPage(readingView, tr("阅读"), true);
    readingView->ToggleWrap();
    leftTabs->AddPage(catalogue, tr("分类目录"), true);
    leftTabs->AddPage(wordList, tr("表形视图"), true);
    leftTabs->AddPage(wordTree, tr("树形视图"), true);
    leftTabs->AddPage(researchList, tr("释义研究"), true);
    leftTabs->AddPage(kindPage, tr("分类视图"), true);
    leftTabs->AddPage(formationPage, tr("构词模式"), true);
    leftTabs->AddPage(scripturePage, tr("中华字词经"), true);
    rightTabs->AddPage(skimPane, platform::Translate(kPracticeTabContext, kSkimTabCaption), true);
    rightTabs->AddPage(testPane, platform::Translate(kPracticeTabContext, kTestTabCaption), true);
    leftTabs->ShowPage(lefttab::kHome);
    rightTabs->ShowPage(0);

    ShowRecordOfRow(0);
    catalogue->FillCatalogue(CWordTable::kEntries);
    wordList->FillList(CWordTable::kEntries);

    // A page of a hidden tab is loaded when its tab first comes forward.
    connect(leftTabs, &QTabWidget::currentChanged, this, &CCBView::LoadPageOfTab);
    // The browsers draw through the GPU and join the window once it has shown: it is made of
    // their kind from the start, but draws its first frames without a graphics context.
    ui::PrepareForGpuViews(*window());
}

// The window is usable once it has painted its native views; only then do the browsers start
// (the engine's start holds the thread for a while), and keys typed meanwhile wait in the queue.
void CCBView::paintEvent(QPaintEvent* event) {
    QSplitter::paintEvent(event);
    if (pagesQueued_)
        return;
    pagesQueued_ = true;
    QTimer::singleShot(0, this, &CCBView::LoadPages);
}

// The bar starts in the middle of the width the window first shows with, or right of all the
// left tabs when they need more and the right ones still fit.
void CCBView::showEvent(QShowEvent* event) {
    QSplitter::showEvent(event);
    if (split_)
        return;
    split_ = true;
    // A window that is never painted (minimised at start) loads its pages all the same.
    QTimer::singleShot(kUnpaintedPagesMs, this, &CCBView::LoadPages);
    // The window lays out its client after showing: split at the width it then has.
    QTimer::singleShot(0, this, [this] {
        const int total = width() - handleWidth();
        const int leftNeeds = leftTabs->tabBar()->sizeHint().width() + kTabBarSlack;
        const int rightNeeds = rightTabs->tabBar()->sizeHint().width() + kTabBarSlack;
        const int left = std::max(total / 2, std::min(leftNeeds, total - rightNeeds));
        setSizes({left, total - left});
    });
}

void CCBView::LoadPages() {
    if (pagesStarted_)
        return;
    pagesStarted_ = true;
    pagesQueued_ = true;
    for (CCBPageViewBase* page :
         {static_cast<CCBPageViewBase*>(homePage), static_cast<CCBPageViewBase*>(wordPage)})
        connect(page, &CCBPageViewBase::pageShown, this, &CCBView::OnStartPageShown,
                Qt::SingleShotConnection);
    Q_EMIT pagesStarting();
    // The home page first, on its own: a second browser and renderer starting beside it would
    // hold it up. The word page follows once it is shown (or after a while, should it never be).
    connect(homePage, &CCBPageViewBase::pageShown, this, &CCBView::LoadWordPage,
            Qt::SingleShotConnection);
    QTimer::singleShot(kWordPageLatestMs, this, &CCBView::LoadWordPage);
    homePage->Create();
}

void CCBView::LoadWordPage() {
    if (wordPage->Browser())
        return;
    loadingWordPage_ = true;
    wordPage->Create();
    loadingWordPage_ = false;
    // A hidden page's tab brought forward before the start pages loaded.
    LoadPageOfTab(leftTabs->currentIndex());
}

void CCBView::OnStartPageShown() {
    if (++startPagesShown_ == 2)
        Q_EMIT pagesLoaded();
}

void CCBView::LoadPageOfTab(int index) {
    auto* page = qobject_cast<CCBPageViewBase*>(leftTabs->widget(index));
    // A page without a browser has not loaded its template yet.
    if (page && pagesStarted_ && !page->Browser())
        page->Create();
}

void CCBView::ConnectViews() {
    const auto everywhere = TakingText([this](const CStr& text) { ShowWordEverywhere(text); });
    connect(recordView, &CCBEditDbl::characterClicked, this, everywhere);
    connect(readingView, &CCBEditDbl::characterClicked, this, everywhere);
    connect(kindPage, &CCBPageViewBase::pageLinkNotify, this, everywhere);
    connect(formationPage, &CCBPageViewBase::pageLinkNotify, this, everywhere);
    connect(scripturePage, &CCBPageViewBase::pageLinkNotify, this, everywhere);
    connect(wordPage, &CCBPageViewBase::pageLinkNotify, this,
            TakingText([this](const CStr& text) { OnWordPageLink(text); }));
    connect(homePage, &CCBPageViewBase::pageLinkNotify, this,
            TakingText([this](const CStr& text) { OnHomeLink(text); }));

    const auto show = TakingText([this](const CStr& text) { ShowWord(text); });
    const auto showRow = [show](int, const QByteArray& word) { show(word); };
    connect(wordList, &CListViewEx::itemChanged, this, showRow);
    connect(researchList, &CListViewEx::itemChanged, this, showRow);
    connect(catalogue, &CCBTreeDir::wordSelected, this, show);
    connect(catalogue, &CCBTreeDir::categorySelected, this,
            TakingText([this](const CStr& text) { OnCategorySelected(text); }));
    connect(wordTree, &CCBTreeView::wordSelected, this, show);
}

void CCBView::ShowRecordOfRow(int row) {
    recordView->SetGbkText(
        FormatWordRecord(detailList.BuildWordRecord(row), &TranslatedRecordLabels()));
    currentRow_ = row;
    currentWord_ = detailList.CellText(row, 0);
}

void CCBView::ShowRecordOnWordPage(int row) {
    if (!wordPage->Document().HasDocument())
        return;
    const WordRecord& record = detailList.BuildWordRecord(row);
    wordPage->Change([&record](CPageWord& page) { page.ShowRecord(record); });
}

CStr CCBView::ShowWord(const CStr& text) {
    const int row = detailList.LocateWord(text);
    return row < 0 ? CStr() : ShowRow(row);
}

CStr CCBView::ShowRow(int row) {
    if (row < 0 || row >= detailList.RowCount())
        return CStr();
    picked_ = true;
    ShowRecordOfRow(row);
    ShowRecordOnWordPage(row);
    // The left view's answer to being searched shows the same word again: no step of its own.
    if (!goingThroughHistory_) {
        history_.Visit(row);
        Q_EMIT historyChanged();
    }
    return detailList.CellText(row, 0);
}

CStr CCBView::ShowWordEverywhere(const CStr& text, bool focusView) {
    const CStr found = ShowWord(text);
    LocateInLeftView(found, focusView);
    return found;
}

CStr CCBView::ShowRowEverywhere(int row, bool focusView) {
    const CStr found = ShowRow(row);
    LocateInLeftView(found, focusView);
    return found;
}

void CCBView::LocateInLeftView(const CStr& found, bool focusView) {
    if (found.IsEmpty())
        return;
    QWidget* view = leftTabs->currentWidget();
    const auto finder = std::find_if(finders_.begin(), finders_.end(),
                                     [view](const Finder& f) { return f.view == view; });
    if (finder == finders_.end())
        return;
    finder->finder->SelectWord(found);
    if (focusView)
        view->setFocus();
}

bool CCBView::GoBack() {
    return GoTo(history_.Back());
}

bool CCBView::GoForward() {
    return GoTo(history_.Forward());
}

bool CCBView::GoTo(int row) {
    if (row < 0)
        return false;
    goingThroughHistory_ = true;
    ShowRowEverywhere(row, false);
    goingThroughHistory_ = false;
    Q_EMIT historyChanged();
    return true;
}

// A home-page link names a tab to bring forward or, failing that, a reading text to open.
void CCBView::OnHomeLink(const CStr& text) {
    const int index = leftTabs->FindTab(text);
    if (index > 0) {
        leftTabs->ShowPage(index);
        return;
    }
    const CStr relative = CStr::Concat(CStr::Concat("Reading\\", text), ".txt");
    const QString path = QString::fromStdString(platform::DataPath(relative.View()));
    // A text the program does not ship opens nothing; one line says so, no box.
    if (!QFileInfo::exists(path)) {
        Q_EMIT statusNote(tr("“%1”没有随程序提供；可用 文件 → 打开... 阅读自己的文本")
                              .arg(platform::FromGbk(text.View())));
        return;
    }
    leftTabs->ShowPage(lefttab::kReading);
    if (!readingView->OfferToSave())
        return;
    readingView->LoadTextFile(path);
}

// A word link, or the page's request for its first word once its template has loaded.
void CCBView::OnWordPageLink(const CStr& text) {
    if (!loadingWordPage_) {
        ShowWordEverywhere(text);
        return;
    }
    // The page loads in the running loop, after the window has shown: the user may have picked
    // another word by then, which the page takes instead. Until then the views show the first word,
    // and the request is followed as it comes, so that a later search steps on from it.
    if (picked_)
        ShowRecordOnWordPage(currentRow_);
    else
        ShowWord(text);
}

void CCBView::OnCategorySelected(const CStr& contents) {
    picked_ = true;
    recordView->SetGbkText(contents);
}
