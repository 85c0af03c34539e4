#include "tools/commands.h"

#include "data/practice_table.h"
#include "data/startup_check.h"
#include "rules/label_tree.h"
#include "rules/word_tree_builder.h"
#include "tools/table_need.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// Prints the word tree that the build command makes of the first N records: one item per line
// in pre-order, two blanks per level of depth, UTF-8. The practice marks come from the
// current directory, as in the program.
int RunTree(const ToolArgs& args) {
    char* end = nullptr;
    const long n = args.empty() ? 0 : std::strtol(args[0].c_str(), &end, 10);
    if (args.empty() || args.size() > 2 || *end != '\0' || n < 1 || n > CWordTable::kEntries) {
        std::fputs("usage: quorin-tool tree N [DATA-ROOT]   (N from 1 to 7476)\n", stderr);
        return 2;
    }
    UseDataRootArgument(args, 1);
    if (const int code = CheckDataFiles(DataNeed::Links))
        return code;
    CPracticeTable table;
    if (const int code = NeedEntries(table))
        return code;
    CLabelTree tree;
    CWordTreeBuilder<CPracticeTable>(table).Build(static_cast<int>(n), tree);
    std::fputs(IndentedText(tree).c_str(), stdout);
    return 0;
}
