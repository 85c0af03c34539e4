#include "pageview/page_view.h"

#include "commands/command_table.h"
#include "pages/page_log.h"
#include "pageview/page_view_scheme.h"
#include "pageview/page_view_web_page.h"
#include "pageweb/web_address.h"
#include "pageweb/web_patch.h"
#include "pageweb/web_scripts.h"
#include "platform/ui/colour_scheme.h"
#include "platform/ui/popup_menu.h"

#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <algorithm>
#include <string>

namespace {

int NextViewNumber() {
    static int next = 0;
    return next++;
}

bool IsSelectionPatch(const DomPatch& patch) {
    return patch.kind == DomPatch::kSelect || patch.kind == DomPatch::kClearSelection;
}

} // namespace

CCBPageViewBase::CCBPageViewBase(std::unique_ptr<CPageDocument> document, QWidget* parent)
    : QWidget(parent), document_(std::move(document)), viewNumber_(NextViewNumber()),
      pageUrl_(pageweb::PageUrl(QString::fromStdString(document_->GetPageName().ToUtf8()),
                                viewNumber_)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (menu::FindViewMenu(document_->GetMenuId())) {
        popup_ = new ui::PopupMenu(document_->GetMenuId(), this, false);
        connect(popup_, &ui::PopupMenu::commandChosen, this, &CCBPageViewBase::OnCommand);
    }
    document_->linkNotify = [this](const CStr& text) {
        Q_EMIT pageLinkNotify(QByteArray(text.Text(), text.Length()));
    };
}

// The browser and the engine's profile cost more than the rest of the window together, and
// every view holds its own renderer: they are made when the page is first loaded.
void CCBPageViewBase::MakeBrowser() {
    browser_ = new QWebEngineView(this);
    webPage_ = new CPageWebPage(PageProfile(), browser_);
    layout()->addWidget(browser_);
    webPage_->SetPageUrl(pageUrl_);
    browser_->setPage(webPage_);
    browser_->setContextMenuPolicy(Qt::CustomContextMenu);
    scheme_ = CPageSchemeHandler::Instance();
    scheme_->AddSource(viewNumber_, pageUrl_.fileName(), [this] { return Serve(); });

    connect(webPage_, &QWebEnginePage::loadFinished, this, &CCBPageViewBase::OnLoadFinished);
    // A page that goes away may never answer what it was asked.
    connect(webPage_, &QWebEnginePage::loadStarted, this, &CCBPageViewBase::StopAskingForSelection);
    connect(webPage_, &QWebEnginePage::renderProcessTerminated, this,
            &CCBPageViewBase::StopAskingForSelection);
    connect(webPage_->Bridge(), &CPageBridge::clicked, this, &CCBPageViewBase::OnClick);
    connect(webPage_->Bridge(), &CPageBridge::documentReady, this,
            &CCBPageViewBase::OnDocumentReady);
    connect(browser_, &QWidget::customContextMenuRequested, this, &CCBPageViewBase::OnContextMenu);
    FollowPalette();
}

void CCBPageViewBase::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        FollowPalette();
}

// With a dark palette the pages take the dark style sheet; the templates' own styles are for
// a light one.
void CCBPageViewBase::FollowPalette() {
    if (!webPage_)
        return;
    const bool dark = ui::IsDarkPalette(palette());
    webPage_->SetStyleSheet(dark ? pageweb::DarkStyleSheet() : QString(),
                            dark ? palette().color(QPalette::Base) : QColor(Qt::white));
}

CCBPageViewBase::~CCBPageViewBase() {
    if (scheme_)
        scheme_->RemoveSource(viewNumber_);
    if (!browser_)
        return;
    // The browser goes first, while the document its signals reach still exists.
    webPage_->disconnect(this);
    webPage_->Bridge()->disconnect(this);
    delete browser_;
}

void CCBPageViewBase::SetPageMode(int mode) {
    document_->SetPageMode(mode);
}

void CCBPageViewBase::Create() {
    if (!browser_)
        MakeBrowser();
    document_->LoadTemplate();
    document_->TakeChanges();
    Reload();
}

bool CCBPageViewBase::OnCommand(int id) {
    if (id == cmd::home::kBack) {
        if (browser_)
            browser_->back();
        return true;
    }
    if (id == cmd::home::kForward) {
        if (browser_)
            browser_->forward();
        return true;
    }
    const bool handled = document_->OnCommand(id);
    UpdateShown();
    return handled;
}

void CCBPageViewBase::FindWordInPage(const CStr& word, const CStr& id) {
    finds_.push_back({word, id});
    if (finds_.size() > 1)
        return; // the browser is being asked already
    // While our selection is still on its way to the browser, or the browser shows another
    // document, the selection the page document holds is the one shown.
    if (!current_ || !ShowsPage() || std::any_of(queue_.begin(), queue_.end(), IsSelectionPatch)) {
        RunFinds(std::nullopt);
        return;
    }
    QPointer<CCBPageViewBase> self(this);
    webPage_->RunIsolated(
        pageweb::SelectionScript(serial_),
        [self, serial = serial_, request = ++findRequest_](const QVariant& answer) {
            if (!self || request != self->findRequest_)
                return;
            // A document served since then numbers its elements afresh.
            const bool same = self->current_ && self->serial_ == serial;
            self->RunFinds(same ? pageweb::ParseSelection(answer) : std::nullopt);
        });
}

void CCBPageViewBase::StopAskingForSelection() {
    if (finds_.empty())
        return;
    ++findRequest_; // an answer still on its way is ignored
    RunFinds(std::nullopt);
}

void CCBPageViewBase::RunFinds(const std::optional<pageweb::ShownSelection>& shown) {
    CDomDocument* dom = document_->Document();
    if (shown && dom) {
        const CDomNode start = dom->ElementAt(shown->startElement);
        const CDomNode end = dom->ElementAt(shown->endElement);
        if (!start.IsNull() && !end.IsNull())
            CDomTextRange(dom, dom->TextPosition(start, shown->startOffset),
                          dom->TextPosition(end, shown->endOffset))
                .Select();
    }
    std::vector<Find> finds;
    finds.swap(finds_);
    for (const Find& find : finds)
        document_->FindWordInPage(find.word, find.id);
    UpdateShown();
}

void CCBPageViewBase::UpdateShown() {
    DomChanges changes = document_->TakeChanges();
    if (changes.reload) {
        // Earlier patches address the old elements; only this batch's selection still holds.
        queue_ = std::move(changes.patches);
        Reload();
        return;
    }
    if (changes.patches.empty())
        return;
    queue_.insert(queue_.end(), changes.patches.begin(), changes.patches.end());
    if (!ShowsPage()) {
        // A help file is shown: the page's copy in the history is out of date.
        current_ = false;
        KeepSelectionOnly();
    } else if (current_ && readySerial_ == serial_) {
        ApplyQueue();
    } // otherwise the document on its way says ready when it can take them
}

QByteArray CCBPageViewBase::Serve() {
    // Changes not yet taken are in the serialization; only their selection must follow.
    DomChanges changes = document_->TakeChanges();
    queue_.insert(queue_.end(), changes.patches.begin(), changes.patches.end());
    KeepSelectionOnly();
    current_ = true;
    CDomDocument* dom = document_->Document();
    if (!dom)
        return {};
    dom->DocumentElement().SetAttribute(pageweb::kSerialAttribute,
                                        CStr(std::to_string(++serial_).c_str()));
    servedElements_ = dom->ElementCount();
    return QByteArray::fromStdString(document_->SerializeHtml());
}

void CCBPageViewBase::Reload() {
    if (!browser_)
        return; // Create loads the document as it then stands
    current_ = false;
    readySerial_ = 0;
    KeepSelectionOnly();
    browser_->load(pageUrl_);
}

void CCBPageViewBase::KeepSelectionOnly() {
    std::erase_if(queue_, [](const DomPatch& p) { return !IsSelectionPatch(p); });
}

bool CCBPageViewBase::ShowsPage() const {
    return browser_ && pageweb::SameDocument(browser_->url(), pageUrl_);
}

void CCBPageViewBase::ApplyQueue() {
    std::vector<DomPatch> patches;
    patches.swap(queue_);
    const QString script = pageweb::PatchScript(serial_, patches);
    QPointer<CCBPageViewBase> self(this);
    webPage_->RunIsolated(script, [self, patches = std::move(patches)](const QVariant& result) {
        if (self)
            self->OnApplied(std::move(patches), result);
    });
}

void CCBPageViewBase::OnApplied(std::vector<DomPatch> patches, const QVariant& elements) {
    bool ok = false;
    const int count = elements.toInt(&ok);
    if (!ok || count < 0) {
        // The document went away meanwhile (a load, a link): the patches wait for the next
        // document to say ready.
        queue_.insert(queue_.begin(), patches.begin(), patches.end());
        readySerial_ = 0;
        return;
    }
    if (count != servedElements_)
        qCWarning(lcPages,
                  "page view %s: the browser made %d elements of the page, ours has %d; clicks "
                  "may reach the wrong one",
                  qPrintable(pageUrl_.toString()), count, servedElements_);
    Q_EMIT pageShown();
}

void CCBPageViewBase::OnDocumentReady(int serial) {
    // An older copy of the page (the browser's history) is no document of ours to patch.
    if (serial != serial_ || !current_ || !ShowsPage())
        return;
    readySerial_ = serial;
    ApplyQueue();
}

void CCBPageViewBase::OnLoadFinished(bool ok) {
    if (!ShowsPage()) {
        readySerial_ = 0;
        if (std::any_of(queue_.begin(), queue_.end(),
                        [](const DomPatch& p) { return !IsSelectionPatch(p); }))
            current_ = false;
        KeepSelectionOnly();
        return;
    }
    if (!ok)
        return;
    if (!current_) {
        // The browser brought back a copy it kept instead of asking for the document.
        Reload();
    } // else the document has said, or will say, ready
}

void CCBPageViewBase::OnClick(int element) {
    if (!current_ || !ShowsPage())
        return;
    // Taken before the page logic runs: a word link may change the page.
    const QUrl target = LinkTarget(element);
    const bool allow = document_->OnClick(element);
    UpdateShown();
    if (allow && !target.isEmpty())
        webPage_->RunIsolated(pageweb::NavigateScript(target));
}

QUrl CCBPageViewBase::LinkTarget(int element) {
    CDomDocument* dom = document_->Document();
    if (!dom)
        return {};
    for (CDomNode node = dom->ElementAt(element); !node.IsNull(); node = node.ParentNode()) {
        if (node.TagName() != "A")
            continue;
        const CStr href = node.Href();
        if (href.IsEmpty())
            return {};
        return browser_->url().resolved(QUrl(QString::fromStdString(href.ToUtf8())));
    }
    return {};
}

void CCBPageViewBase::OnContextMenu(const QPoint& pos) {
    const QPoint global = browser_->mapToGlobal(pos);
    if (popup_) {
        popup_->ShowAt(global);
        return;
    }
    QMenu* menu = browser_->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(global);
}
