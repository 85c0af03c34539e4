#pragma once

#include "pages/page_document.h"

// The home page "HOMEPAGE.htm": shown as stored; its word-style links name tabs and reading
// texts, its help links are followed by the browser.
class CPageHome : public CPageDocument {
public:
    int GetMenuId() const override { return menu::kHomePage; }
    CStr GetPageName() const override { return "HOMEPAGE.htm"; }
};
