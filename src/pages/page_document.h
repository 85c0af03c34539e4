#pragma once

// The page logic of the HTML views. A page works on our own DOM (a libxml2 tree); the browser
// only displays what this DOM serializes to. The view (CCBPageView) feeds it clicks and
// commands and asks it what changed, so the shown page can be patched in place or reloaded.

#include "commands/command_table.h"
#include "data/kind_name.h"
#include "data/word_table.h"
#include "pages/dom.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

using PagePatch = DomPatch;
using PageChanges = DomChanges;

// The entry count a count command of the page views chooses (cmd::page::kCounts); 0 for any
// other command.
int CountOfCommand(int id);

// The stored template of a page (resources ":/pages/NAME"), GBK bytes; empty when unknown.
std::string PageTemplateBytes(const CStr& pageName);

// What a page builds; the container sets it before the view is created. 0 is every page's
// mode unless told otherwise: the classification page groups by word class. 2 makes the same
// page group by formation, 1 lets the scripture page build the scripture.
enum class PageMode { kByClass = 0, kScripture = 1, kByFormation = 2 };

class CPageDocument : public CKindName {
public:
    CPageDocument();
    ~CPageDocument() override;

    virtual int GetMenuId() const { return 0; }
    virtual CStr GetPageName() const { return CStr(); }
    virtual bool OnDocumentReady() { return false; }
    virtual bool BuildPage(int /*count*/) { return false; }

    void SetPageMode(PageMode mode) { pageMode = mode; }
    void SetCountLimit(int count) { countLimit = count; }
    int CountLimit() const { return countLimit; }

    // Parses the page's template as stored and runs OnDocumentReady. Every build starts here,
    // never from an already built page. False when the template cannot be parsed.
    bool LoadTemplate();
    // The same from given GBK bytes (a test's own template).
    bool LoadDocument(std::string_view gbkHtml);
    bool HasDocument() const { return document != nullptr; }

    // Commands every page view handles: 32770-32774 (count, then reload), 32775 / 32776 (hide /
    // show tail characters). Back and forward belong to the view. True when handled.
    bool OnCommand(int id);

    // A click on element number `element`: true lets the browser do its default action
    // (in-page jumps, help links), false cancels it (word links).
    virtual bool OnClick(int element);
    // Whether the browser shows its own context menu (no menu of ours).
    bool AllowsBrowserContextMenu() const { return GetMenuId() == 0; }

    void ToggleTailCharacters(bool show);
    void FindWordInPage(const CStr& word, const CStr& id);

    // Where PageLinkNotify goes: the GBK text of a clicked word link.
    std::function<void(const CStr&)> linkNotify;

    // Why a page operation since the page was last loaded (LoadTemplate, LoadDocument and the
    // build they run, later commands) could not be completed: the first data file it could
    // not read or DOM step it abandoned. Empty when every one was.
    const std::string& Failure() const { return failure_; }

    // The page as HTML to display (UTF-8), and what changed since the last call of either.
    std::string SerializeHtml();
    PageChanges TakeChanges();

    CDomDocument* Document() { return document.get(); }
    CDomNode Body() const { return body; }
    CWordTable& Words() { return words; }

    // Shared routines of the builders.
    static CDomNode CloneLast(CDomNode parent, bool more);
    static CDomNode FindSibling(CDomNode node, const CStr& name, bool skipSelf);
    static CStr AnchorName(const CStr& prefix, const CStr& base, int i, int j);
    // The tooltip of a word link: the word, a blank, the next word of its chain, " ....".
    CStr LinkTitle(const CStr& word, const CStr& codes) const;

protected:
    void PageLinkNotify(const CStr& text);
    // Logs why a page operation cannot be completed (one line on standard error) and keeps it
    // as the page's Failure() unless an earlier one is kept.
    void Fail(const std::string& why);
    // Runs a page operation; a failing DOM step abandons it with one line on standard error.
    bool Guarded(const char* what, const std::function<void()>& operation);
    // The element with this id; a missing one abandons the operation.
    CDomNode ElementById(const char* id);

    std::unique_ptr<CDomDocument> document;
    CDomNode body;
    PageMode pageMode = PageMode::kByClass;
    int countLimit = 0;
    CWordTable words;

private:
    std::string failure_;
};
