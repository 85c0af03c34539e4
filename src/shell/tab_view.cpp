#include "shell/tab_view.h"

#include "data/cstr.h"
#include "platform/qtcore/gbk_text.h"

#include <QProxyStyle>
#include <QTabBar>

#include <algorithm>

namespace {

// Captions were read into a 32-byte buffer: only their first 31 bytes ever compared.
constexpr int kCaptionBytes = 31;

CStr Clipped(const CStr& text) {
    return text.Mid(0, kCaptionBytes);
}

// Tabs a little tighter than the style's, so that nine captions fit the left pane of the
// window's first size without scroll arrows.
class CompactTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace)
            return std::min(QProxyStyle::pixelMetric(metric, option, widget), kTabSpace);
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

private:
    static constexpr int kTabSpace = 12;
};

} // namespace

CTabView::CTabView(QWidget* parent) : QTabWidget(parent) {
    setDocumentMode(true);
    setUsesScrollButtons(true);
    auto* style = new CompactTabStyle;
    style->setParent(this);
    tabBar()->setStyle(style);
    tabBar()->setExpanding(false);
    connect(this, &QTabWidget::currentChanged, this, &CTabView::OnCurrentChanged);
}

int CTabView::AddPage(QWidget* page, const QString& caption, bool activate) {
    page->setEnabled(false);
    // A screen reader names a page by its tab unless the page names itself.
    if (page->accessibleName().isEmpty())
        page->setAccessibleName(caption);
    const int index = addTab(page, caption);
    if (activate || count() == 1)
        setCurrentIndex(index);
    OnCurrentChanged(currentIndex());
    return index;
}

void CTabView::ShowPage(int index) {
    if (index < 0 || index >= count())
        return;
    setCurrentIndex(index);
}

int CTabView::FindTab(const CStr& gbkCaption) const {
    const CStr wanted = Clipped(gbkCaption);
    for (int i = 0; i < count(); ++i) {
        const QByteArray caption = platform::ToGbk(tabText(i));
        if (Clipped(CStr::FromBytes(caption)).Equals(wanted))
            return i;
    }
    return -1;
}

// The page left behind is disabled as well as hidden, so that no hidden view keeps the focus
// or takes keys meant for the current one.
void CTabView::OnCurrentChanged(int index) {
    QWidget* current = widget(index);
    if (shown_ && shown_ != current)
        shown_->setEnabled(false);
    shown_ = current;
    if (current) {
        current->setEnabled(true);
        current->setFocus(Qt::OtherFocusReason);
    }
}
