/*
 * Builds the two practice splitters and keeps their bars in place. Each constructor adds the table
 * as first pane, points it at the practice owned by the exercise beside it, and only then sets the
 * bar, since sizes and stretch factors need both panes present. CTestPane works out its bar again
 * at each resize until a drag sets userMoved_.
 */
#include "drawn/practice_panes.h"

#include "drawn/cb_list.h"
#include "drawn/cb_skim.h"
#include "drawn/cb_test.h"
#include "practice/counter_line.h"

#include <algorithm>

namespace {

// The bar keeps its distance from the first edge: the first pane does not stretch.
void FixBar(QSplitter& splitter) {
    splitter.setChildrenCollapsible(false);
    splitter.setStretchFactor(0, 0);
    splitter.setStretchFactor(1, 1);
    // setSizes shares out the splitter's current extent, so a geometry is given first: 200 and 200
    // pixels when vertical, 200 and 400 when horizontal.
    splitter.setGeometry(0, 0, 600, 400);
    const int total = splitter.orientation() == Qt::Vertical ? 400 : 600;
    splitter.setSizes({kPracticeBarPosition, total - kPracticeBarPosition});
}

} // namespace

CSkimPane::CSkimPane(CSkinFile* skin, QWidget* parent)
    : QSplitter(Qt::Vertical, parent), tableA_(new CCBList("CBListA", skin, this)),
      skimView_(new CCBSkim(skin, this)) {
    setObjectName(QStringLiteral("skimSplitter"));
    addWidget(tableA_);
    addWidget(skimView_);
    tableA_->SetTable(&skimView_->Practice());
    FixBar(*this);
    connect(tableA_, &CCBList::entryClicked, skimView_, &CCBSkim::JumpToHead);
}

CTestPane::CTestPane(CSkinFile* skin, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent), tableB_(new CCBList("CBListB", skin, this)),
      testView_(new CCBTest(skin, this)) {
    setObjectName(QStringLiteral("testSplitter"));
    addWidget(tableB_);
    addWidget(testView_);
    tableB_->SetTable(&testView_->Practice());
    FixBar(*this);
    connect(this, &QSplitter::splitterMoved, this, [this] { userMoved_ = true; });
}

void CTestPane::resizeEvent(QResizeEvent* event) {
    QSplitter::resizeEvent(event);
    PlaceBar();
}

void CTestPane::PlaceBar() {
    if (userMoved_ || count() < 2)
        return;
    const CellGrid& grid = tableB_->grid;
    const int least = static_cast<int>(
        grid.originX +
        static_cast<float>(grid.left + grid.right + kLeastTableColumns) * grid.cellWidth);
    const int total = width() - handleWidth();
    const int needed = testView_->CounterLineWidth(QString::fromLatin1(counters::kTotalText));
    // With total 500, a needed width of 340 puts the bar at 160 and one of 100 leaves it at 200.
    // The inner min keeps the lower bound from passing the upper one, which std::clamp requires,
    // when the least table is wider than 200.
    const int bar =
        std::clamp(total - needed, std::min(least, kPracticeBarPosition), kPracticeBarPosition);
    // setSizes does not emit splitterMoved, so placing the bar here never counts as a drag.
    if (sizes().value(0) != bar)
        setSizes({bar, std::max(total - bar, 0)});
}

std::vector<SkinnedView*> SkinViews(CSkimPane& skim, CTestPane& test) {
    return {skim.TableA(), test.TableB(), skim.SkimView(), test.TestView()};
}
