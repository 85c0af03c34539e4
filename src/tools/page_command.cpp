#include "tools/commands.h"

#include "data/entry_counts.h"
#include "data/startup_check.h"
#include "data/word_record.h"
#include "pages/page_home.h"
#include "pages/page_kind.h"
#include "pages/page_poem.h"
#include "pages/page_word.h"
#include "tools/entry_lookup.h"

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

// The word page after the container has shown `word` in it.
std::unique_ptr<CPageDocument> WordPage(const std::string& wordUtf8) {
    CWordTable data;
    for (int kind = 0; kind <= 3; ++kind)
        data.LoadExtra(kind);
    const int i = FirstEntryBeginningWith(data, CStr::FromUtf8(wordUtf8));
    if (i < 0) {
        std::fprintf(stderr, "quorin-tool: no entry begins with %s\n", wordUtf8.c_str());
        return nullptr;
    }
    auto page = std::make_unique<CPageWord>();
    if (!page->LoadTemplate())
        return nullptr;
    const CKindName names;
    CWordRecordBuilder builder(data);
    page->ShowRecord(builder.BuildWordRecord(DetailRowOf(data, names, i)));
    return page;
}

std::unique_ptr<CPageDocument> BuiltPage(const std::string& name, int count) {
    if (name.rfind("word:", 0) == 0)
        return WordPage(name.substr(5));
    std::unique_ptr<CPageDocument> page;
    if (name == "kind" || name == "formation") {
        page = std::make_unique<CPageKind>();
        page->SetPageMode(name == "kind" ? 0 : 2);
        page->SetCountLimit(count);
    } else if (name == "poem") {
        page = std::make_unique<CPagePoem>();
        page->SetPageMode(1);
    } else {
        page = std::make_unique<CPageHome>();
    }
    return page->LoadTemplate() ? std::move(page) : nullptr;
}

} // namespace

// Prints a page as the page view would show it, built by the program's own page classes. The
// classification pages use COUNT entries (all of them when it is not given; 0 shows the page
// before a count is chosen).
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
    const int count = hasCount ? std::stoi(args[1]) : entrycount::kAll.entries;
    std::unique_ptr<CPageDocument> page = BuiltPage(args[0], count);
    if (!page)
        return 1;
    const std::string html = page->SerializeHtml();
    std::fwrite(html.data(), 1, html.size(), stdout);
    return 0;
}
