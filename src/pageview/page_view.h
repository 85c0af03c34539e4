#pragma once

// CCBPageView<Page>: the window of an HTML page view. It owns the page document (our own DOM,
// the one source of truth) and a QWebEngineView that only displays it: the document is served
// through the "res" scheme, clicks come back from an isolated-world script, and after each
// operation the view shows what the document changed: patches applied in place (the scroll
// position stays), also where elements came or went, or, for a template loaded anew, a
// reload. When to do which is pageweb::PageSync's to say.

#include "pages/page_document.h"
#include "pageview/page_view_scheme.h"
#include "pageweb/page_sync.h"
#include "pageweb/web_patch.h"
#include "rules/word_finder.h"

#include <QByteArray>
#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CPageWebPage;
class QWebEngineView;

namespace ui {
class PopupMenu;
}

class CCBPageViewBase : public QWidget, public CWordFinder {
    Q_OBJECT
public:
    ~CCBPageViewBase() override;

    void SetPageMode(PageMode mode);
    // Loads the page's template (running its OnDocumentReady) and shows it; the first call
    // makes the browser.
    void Create();

    // The page view commands: back and forward (32801, 32802) in the view's history, the
    // others handed to the page (counts, hiding and showing tail characters). True when handled.
    bool OnCommand(int id);
    // Selects the next occurrence of word inside an element with this id (GBK texts), from
    // the selection or caret the browser shows, which the user may have moved. The browser is
    // asked for it first, so the search ends after this returns; finds made meanwhile follow
    // in order.
    void FindWordInPage(const CStr& word, const CStr& id);
    // A word shown everywhere is looked for in the word links ("tx").
    void SelectWord(const CStr& word) override { FindWordInPage(word, "tx"); }
    // Shows what the page's document changed since it was last shown. The view's own
    // operations do this; whoever edits the page directly calls it afterwards.
    void UpdateShown();

    CPageDocument& Document() { return *document_; }
    // nullptr until the first Create.
    QWebEngineView* Browser() const { return browser_; }
    // The address the view serves its document under.
    const QUrl& PageUrl() const { return pageUrl_; }
    // The page's context menu (nullptr when the page has none: the browser's own is shown).
    ui::PopupMenu* ContextMenu() const { return popup_; }

Q_SIGNALS:
    // PageLinkNotify: the GBK text of a clicked word link (or the page's own request).
    void pageLinkNotify(const QByteArray& gbkText);
    // The browser now shows the page's document as it stands: after a completed load and
    // after each batch of patches.
    void pageShown();

protected:
    CCBPageViewBase(std::unique_ptr<CPageDocument> document, QWidget* parent);
    // Follows the desktop between light and dark (the dark style sheet).
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void MakeBrowser();
    QByteArray Serve();
    void FollowPalette();
    void Reload();
    // Carries out what the synchronisation asks for.
    void Do(pageweb::SyncStep step);
    // Sends a batch of patches to the copy it was made for.
    void ApplyBatch(pageweb::SyncStep batch);
    // The callback for an answer of the browser: `handle(view, answer)`, unless the view has
    // gone or is going.
    template <class Handle> std::function<void(const QVariant&)> Answered(Handle handle);
    void OnApplied(const pageweb::SyncStep& batch, const QVariant& elements);
    // The shown page document, number `serial`, is parsed and listens.
    void OnDocumentReady(int serial);
    bool ShowsPage() const;
    void OnLoadFinished(bool ok);
    // A crashed renderer is replaced: the page loads its document again.
    void OnRendererGone(QWebEnginePage::RenderProcessTerminationStatus status);
    void OnClick(int element);
    void OnContextMenu(const QPoint& pos);
    // The link element number `element` lies in, resolved against the shown address; empty
    // when it lies in none.
    QUrl LinkTarget(int element);
    // Runs the finds waiting, from the browser's selection when it is given.
    void RunFinds(const std::optional<pageweb::ShownSelection>& shown);
    // Runs the finds waiting from the page document's own selection.
    void StopAskingForSelection();

    std::unique_ptr<CPageDocument> document_;
    int viewNumber_;
    QUrl pageUrl_;
    QWebEngineView* browser_ = nullptr;
    CPageWebPage* webPage_ = nullptr;
    ui::PopupMenu* popup_ = nullptr;
    QPointer<CPageSchemeHandler> scheme_;
    // When to reload, patch or wait.
    pageweb::PageSync sync_;

    struct Find {
        CStr word;
        CStr id;
    };
    // Finds waiting for the browser's selection (the first asked for it), and the number of
    // the last question.
    std::vector<Find> finds_;
    int findRequest_ = 0;
    // Set when a crash made the page load again, cleared by a load that succeeds.
    bool restartedRenderer_ = false;
    bool closing_ = false;
};

template <class Page> class CCBPageView : public CCBPageViewBase {
public:
    explicit CCBPageView(QWidget* parent = nullptr)
        : CCBPageViewBase(std::make_unique<Page>(), parent) {}

    Page& page() { return static_cast<Page&>(Document()); }

    // Runs an edit of the page (for instance CPageWord::ShowRecord) and shows its result.
    template <class Edit> void Change(Edit&& edit) {
        edit(page());
        UpdateShown();
    }
};
