/*
 * Turns a word prefix into one printed record. The lookup gives an entry index, DetailRowOf makes
 * a row of it, the builder a record, and FormatWordRecord the text. Each check returns its own
 * nonzero code before anything is written to stdout.
 */
#include "tools/commands.h"

#include "data/startup_check.h"
#include "data/word_record.h"
#include "tools/entry_lookup.h"
#include "tools/table_need.h"

#include <cstdio>

// Prints the record text of the first entry whose word begins with WORD, as UTF-8 with the
// record's own CR LF line ends.
int RunRecord(const ToolArgs& args) {
    if (args.empty() || args.size() > 2) {
        std::fputs("usage: quorin-tool record WORD [DATA-ROOT]\n", stderr);
        return 2;
    }
    UseDataRootArgument(args, 1);
    if (const int code = CheckDataFiles(DataNeed::WordFiles))
        return code;
    const CStr word = CStr::FromUtf8(args[0]);
    CWordTable words;
    if (const int code = NeedEntries(words))
        return code;
    // All four kinds are loaded before the builder gets the table; the first that fails ends the
    // command.
    if (const int code = NeedExtra(words, {ExtraKind::kClassCodes, ExtraKind::kExplanations,
                                           ExtraKind::kEnglish, ExtraKind::kCharGlosses}))
        return code;
    const CKindName names;
    const int i = FirstEntryBeginningWith(words, word);
    if (i < 0) {
        std::fprintf(stderr, "quorin-tool: no entry begins with %s\n", args[0].c_str());
        return 1;
    }
    CWordRecordBuilder builder(words);
    const CStr text = FormatWordRecord(builder.BuildWordRecord(DetailRowOf(words, names, i)));
    std::fputs(text.ToUtf8().c_str(), stdout);
    // fputs adds no line end, so the last one is written here, as CR LF to match the record's own.
    std::fputs("\r\n", stdout);
    return 0;
}
