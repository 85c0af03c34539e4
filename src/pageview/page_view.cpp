#include "pageview/page_view.h"

#include "commands/command_table.h"
#include "pages/page_log.h"
#include "pageview/page_view_scheme.h"
#include "pageview/page_view_web_page.h"
#include "pageweb/web_address.h"
#include "pageweb/web_patch.h"
#include "pageweb/web_scripts.h"
#include "platform/free_memory.h"
#include "platform/ui/colour_scheme.h"
#include "platform/ui/gpu_composition.h"
#include "ui/popup_menu.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimer>
#include <QVBoxLayout>
#include <QWebEngineView>

#include <string>

namespace {

int NextViewNumber() {
    static int next = 0;
    return next++;
}

// How long after the last page hidden the heap is given back: tabs switched in a row wait for
// the last switch.
constexpr int kReturnMemoryMs = 1000;

// What the hidden pages' drawing freed goes back to the system once, after a quiet second.
void ReturnMemoryLater() {
    // The application's: it goes with the application.
    static QPointer<QTimer> timer;
    if (!timer) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(kReturnMemoryMs);
        QObject::connect(timer, &QTimer::timeout, [] { platform::ReturnFreedMemory(); });
    }
    timer->start();
}

int ElementCount(CPageDocument& page) {
    CDomDocument* dom = page.Document();
    return dom ? dom->ElementCount() : 0;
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
        connect(popup_, &ui::PopupMenu::commandChosen, this,
                [this](const cmd::Command* command) { OnCommand(command->id); });
    }
    document_->linkNotify = [this](const CStr& text) {
        Q_EMIT pageLinkNotify(text.ToBytes<QByteArray>());
    };
}

// The browser and the engine's profile cost more than the rest of the window together (the
// renderer is shared by every page): they are made when the page is first loaded.
void CCBPageViewBase::MakeBrowser() {
    // The window composes the browser's texture from now on.
    ui::StartGpuComposition(*window());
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
            &CCBPageViewBase::OnRendererGone);
    connect(webPage_->Bridge(), &CPageBridge::clicked, this, &CCBPageViewBase::OnClick);
    connect(webPage_->Bridge(), &CPageBridge::documentReady, this,
            &CCBPageViewBase::OnDocumentReady);
    connect(browser_, &QWidget::customContextMenuRequested, this, &CCBPageViewBase::OnContextMenu);
    FollowPalette();
}

// A hidden page keeps its document and renderer, but its browser lets go of what it draws
// with (the scene graph and its textures, several MB a view) and makes it anew when shown.
void CCBPageViewBase::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The view is told before the drawing widget, which looks at the setting as it hides; that
    // widget comes and goes with the renderer, so every hide sets it.
    if (browser_) {
        for (QQuickWidget* drawing : browser_->findChildren<QQuickWidget*>())
            drawing->quickWindow()->setPersistentSceneGraph(false);
        ReturnMemoryLater();
    }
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
    // The browser goes first, while the document its signals reach still exists. As its page
    // goes it answers what it still owes, with nothing: the view no longer listens.
    closing_ = true;
    webPage_->disconnect(this);
    webPage_->Bridge()->disconnect(this);
    delete browser_;
}

void CCBPageViewBase::SetPageMode(PageMode mode) {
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

template <class Handle>
std::function<void(const QVariant&)> CCBPageViewBase::Answered(Handle handle) {
    return [self = QPointer<CCBPageViewBase>(this),
            handle = std::move(handle)](const QVariant& answer) {
        if (self && !self->closing_)
            handle(*self, answer);
    };
}

void CCBPageViewBase::FindWordInPage(const CStr& word, const CStr& id) {
    finds_.push_back({word, id});
    if (finds_.size() > 1)
        return; // the browser is being asked already
    // While our selection is still on its way to the browser, or the browser shows another
    // document, the selection the page document holds is the one shown.
    if (!sync_.BrowserSelectionCounts(ShowsPage())) {
        RunFinds(std::nullopt);
        return;
    }
    webPage_->RunIsolated(pageweb::SelectionScript(sync_.Serial()),
                          Answered([serial = sync_.Serial(), request = ++findRequest_](
                                       CCBPageViewBase& view, const QVariant& answer) {
                              if (request != view.findRequest_)
                                  return;
                              // A document served since then numbers its elements afresh.
                              const bool same = view.sync_.Shows(serial);
                              view.RunFinds(same ? pageweb::ParseSelection(answer) : std::nullopt);
                          }));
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
    Do(sync_.Changed(std::move(changes), ElementCount(*document_), ShowsPage()));
}

void CCBPageViewBase::Do(pageweb::SyncStep step) {
    switch (step.kind) {
    case pageweb::SyncStep::kNothing:
        break;
    case pageweb::SyncStep::kReload:
        Reload();
        break;
    case pageweb::SyncStep::kApply:
        ApplyBatch(std::move(step));
        return;
    }
    if (step.shown)
        Q_EMIT pageShown();
}

QByteArray CCBPageViewBase::Serve() {
    CDomDocument* dom = document_->Document();
    DomChanges pending = document_->TakeChanges();
    if (!dom) {
        sync_.Served(std::move(pending), 0);
        return {};
    }
    const int serial = sync_.Served(std::move(pending), dom->ElementCount());
    dom->DocumentElement().SetAttribute(pageweb::kSerialAttribute,
                                        CStr(std::to_string(serial).c_str()));
    return QByteArray::fromStdString(document_->SerializeHtml());
}

void CCBPageViewBase::Reload() {
    if (!browser_)
        return; // Create loads the document as it then stands
    sync_.Reloading();
    browser_->load(pageUrl_);
}

bool CCBPageViewBase::ShowsPage() const {
    return browser_ && pageweb::SameDocument(browser_->url(), pageUrl_);
}

void CCBPageViewBase::ApplyBatch(pageweb::SyncStep batch) {
    const QString script = pageweb::PatchScript(batch.serial, batch.patches);
    webPage_->RunIsolated(
        script, Answered([batch = std::move(batch)](CCBPageViewBase& view, const QVariant& result) {
            view.OnApplied(batch, result);
        }));
}

void CCBPageViewBase::OnApplied(const pageweb::SyncStep& batch, const QVariant& elements) {
    bool ok = false;
    const int count = elements.toInt(&ok);
    pageweb::SyncStep next =
        sync_.Applied(batch, ok && count != -1 ? count : pageweb::PageSync::kNotThatDocument);
    if (next.outOfStep)
        qCWarning(lcPages, "page view %s: the browser holds %d elements of the page, ours %d; %s",
                  qPrintable(pageUrl_.toString()), count, batch.elements,
                  next.kind == pageweb::SyncStep::kReload ? "loading it anew"
                                                          : "clicks may reach the wrong one");
    Do(std::move(next));
}

void CCBPageViewBase::OnDocumentReady(int serial) {
    Do(sync_.Ready(serial, ShowsPage()));
}

void CCBPageViewBase::OnRendererGone(QWebEnginePage::RenderProcessTerminationStatus status) {
    StopAskingForSelection();
    if (status == QWebEnginePage::NormalTerminationStatus || restartedRenderer_)
        return;
    // One renderer shows every page, so one crash would blank them all: each loads its
    // document anew, which starts a renderer. Once per successful load, so that a renderer
    // dying while it loads is not restarted without end.
    restartedRenderer_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A help file the user went to stays where it was.
            if (ShowsPage())
                Reload();
            else
                browser_->reload();
        },
        Qt::QueuedConnection);
}

void CCBPageViewBase::OnLoadFinished(bool ok) {
    if (ok)
        restartedRenderer_ = false;
    Do(sync_.LoadFinished(ok, ShowsPage()));
}

void CCBPageViewBase::OnClick(int element) {
    if (!sync_.TakesClicks(ShowsPage()))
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
