#include "tools/commands.h"

#include "data/entry_counts.h"
#include "data/startup_check.h"
#include "data/word_record.h"
#include "pages/page_home.h"
#include "pages/page_kind.h"
#include "pages/page_poem.h"
#include "pages/page_word.h"
#include "tools/entry_lookup.h"
#include "tools/table_need.h"

#include <QLoggingCategory>

#include <cstdio>
#include <memory>
#include <string>

namespace {

const char kUsage[] =
    "usage: quorin-tool page kind|formation|poem|home|word:WORD [COUNT] [DATA-ROOT]\n";

bool IsPageName(const std::string& name) {
    return name == "kind" || name == "formation" || name == "poem" || name == "home" ||
           (name.rfind("word:", 0) == 0 && name.size() > 5);
}

bool IsCount(const std::string& text) {
    return !text.empty() && text.size() <= 5 &&
           text.find_first_not_of("0123456789") == std::string::npos;
}

// The word page after the container has shown `word` in it; nullptr, with one line said, when
// there is no such word or its record cannot be read.
std::unique_ptr<CPageDocument> WordPage(const std::string& wordUtf8) {
    CWordTable data;
    if (NeedExtra(data, {ExtraKind::kClassCodes, ExtraKind::kExplanations, ExtraKind::kEnglish,
                         ExtraKind::kCharGlosses}) != 0)
        return nullptr;
    const int i = FirstEntryBeginningWith(data, CStr::FromUtf8(wordUtf8));
    if (i < 0) {
        std::fprintf(stderr, "quorin-tool: no entry begins with %s\n", wordUtf8.c_str());
        return nullptr;
    }
    auto page = std::make_unique<CPageWord>();
    if (page->LoadTemplate()) {
        const CKindName names;
        CWordRecordBuilder builder(data);
        page->ShowRecord(builder.BuildWordRecord(DetailRowOf(data, names, i)));
    }
    return page;
}

// The page built as its view builds it; whether that worked, its Failure() tells.
std::unique_ptr<CPageDocument> BuiltPage(const std::string& name, int count) {
    if (name.rfind("word:", 0) == 0)
        return WordPage(name.substr(5));
    std::unique_ptr<CPageDocument> page;
    if (name == "kind" || name == "formation") {
        page = std::make_unique<CPageKind>();
        page->SetPageMode(name == "kind" ? PageMode::kByClass : PageMode::kByFormation);
        page->SetCountLimit(count);
    } else if (name == "poem") {
        page = std::make_unique<CPagePoem>();
        page->SetPageMode(PageMode::kScripture);
    } else {
        page = std::make_unique<CPageHome>();
    }
    page->LoadTemplate();
    return page;
}

} // namespace

// Prints a page as the page view would show it, built by the program's own page classes. The
// classification pages use COUNT entries (all of them when it is not given; 0 shows the page
// before a count is chosen). A page that could not be built is not printed: one line says why,
// and the exit code is 1.
int RunPage(const ToolArgs& args) {
    if (args.empty() || args.size() > 3 || !IsPageName(args[0])) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const bool hasCount = args.size() > 1 && IsCount(args[1]);
    if (args.size() == 3 && !hasCount) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    UseDataRootArgument(args, hasCount ? 2 : 1);
    const bool wordPage = args[0].rfind("word:", 0) == 0;
    if (const int code = CheckDataFiles(wordPage ? DataNeed::WordFiles : DataNeed::Links))
        return code;
    if (args[0] != "home") {
        const CWordTable table;
        if (const int code = NeedEntries(table))
            return code;
    }
    const int count = hasCount ? std::stoi(args[1]) : entrycount::kAll.entries;
    // The reason is told below, once; the pages' own log would tell it a second time.
    QLoggingCategory::setFilterRules(QStringLiteral("quorin.pages.warning=false"));
    std::unique_ptr<CPageDocument> page = BuiltPage(args[0], count);
    if (!page)
        return 1;
    if (!page->Failure().empty()) {
        std::fprintf(stderr, "quorin-tool: the page %s was not built: %s\n", args[0].c_str(),
                     page->Failure().c_str());
        return 1;
    }
    const std::string html = page->SerializeHtml();
    std::fwrite(html.data(), 1, html.size(), stdout);
    return 0;
}
