#pragma once

#include "pages/page_document.h"

#include <array>

// The classification page "DTFFTab.htm": in mode 0 the words grouped by major and minor
// category, in mode 2 by word-formation pattern and part of speech.
class CPageKind : public CPageDocument {
public:
    static constexpr int kFirstLevels = 24;
    static constexpr int kSecondLevels = 16;
    static constexpr int kDigits = 10;
    static constexpr int kUsedDigits = 9;
    static constexpr int kClassGroupCapacity = 20;

    CPageKind();

    int GetMenuId() const override { return menu::kClassPage; }
    CStr GetPageName() const override { return "DTFFTab.htm"; }
    bool OnDocumentReady() override;
    bool BuildPage(int count) override;

    // Group [first][second][digit]: 8-byte record texts of the entries, in table order; empty
    // before the first build.
    const CStrList& Group(int first, int second, int digit) const;

private:
    void GroupByClass(int count);
    void GroupByFormation(int count);
    int FirstLevels() const;
    int SecondLevels(int i) const;
    void LinkFirstLevel(CDomNode a, int i);
    void LinkSecondLevel(CDomNode a, int i, int j);
    void WriteCatalog(CDomNode catalog);
    void WriteSection(CDomNode section, int i);
    void WriteSubSection(CDomNode small, int i, int j);
    void WriteWords(CDomNode list, int i, int j);
    static bool InGroups(int first, int second, int digit);
    // The groups, made by the first build: a page no count was chosen for never needs them.
    void MakeGroups();

    std::unique_ptr<std::array<CStrList, kFirstLevels * kSecondLevels * kDigits>> wordGroups;
};
