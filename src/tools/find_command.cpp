/*
 * Runs one find-box query over the word table and prints a line per match. The query's form is
 * judged before the data root is set or a file checked, so a malformed query returns 2 whatever
 * the state of the data. After that the order is fixed: root, file check, links, extra line files,
 * search.
 */
#include "tools/commands.h"

#include "data/startup_check.h"
#include "rules/word_search.h"
#include "tools/table_need.h"

#include <cstdio>

// Prints the matches of a find-box query, best first, one a line: word, a tab, the pinyin with
// tone marks, a tab, the English (UTF-8).
int RunFind(const ToolArgs& args) {
    if (args.empty() || args.size() > 2) {
        std::fputs("usage: quorin-tool find QUERY [DATA-ROOT]\n", stderr);
        return 2;
    }
    if (CWordSearch::KindOf(args[0]) == CWordSearch::Kind::kNone) {
        std::fprintf(stderr,
                     "quorin-tool: \"%s\" is neither characters, a pattern (*下, 天*, ?下) nor "
                     "pinyin (tianxia, tian1xia4, tiānxià)\n",
                     args[0].c_str());
        return 2;
    }
    UseDataRootArgument(args, 1);
    if (const int code = CheckDataFiles(DataNeed::WordFiles))
        return code;
    CWordTable words;
    if (const int code = NeedEntries(words))
        return code;
    if (const int code = NeedExtra(words, {ExtraKind::kExplanations, ExtraKind::kEnglish}))
        return code;
    const std::vector<int> found = CWordSearch(words).Find(args[0]);
    // No match leaves stdout empty and returns 1, which a script can tell from the 2 of a bad
    // query.
    if (found.empty()) {
        std::fprintf(stderr, "quorin-tool: nothing matches %s\n", args[0].c_str());
        return 1;
    }
    for (int i : found) {
        const MatchText text = MatchTextOf(words, i);
        std::printf("%s\t%s\t%s\n", text.word.c_str(), text.pinyin.c_str(), text.english.c_str());
    }
    return 0;
}
