// quorin-tool: a command-line companion for people who make or check word tables. It prints
// what the program's own classes make of a data root.
#include "tools/commands.h"

#include "tools/checked_output.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// `name` must equal argv[1] exactly; `usage` repeats it, because Usage() prints only that text
// after the program's name.
struct Command {
    const char* name;
    const char* usage;
    int (*run)(const ToolArgs&);
};

// Both the dispatch in main and the help list read this table, so a row here is what makes a
// subcommand reachable.
const Command kCommands[] = {
    {"record", "record WORD [DATA-ROOT]   the word record of the first entry beginning with WORD",
     RunRecord},
    {"check", "check [DATA-ROOT]         validate a data root; exit 0 when clean", RunCheck},
    {"tree", "tree N [DATA-ROOT]        the word tree of the first N records, indented", RunTree},
    {"mark", "mark FILE [DATA-ROOT]     the runs of table words the reading view colours", RunMark},
    {"page",
     "page NAME [COUNT] [DATA-ROOT]   a built page as HTML (NAME: kind, formation, poem, home, "
     "word:WORD)",
     RunPage},
    {"find",
     "find QUERY [DATA-ROOT]    the entries the find box matches, best first: word, pinyin, "
     "English",
     RunFind},
    {"strokes",
     "strokes CHARACTER [DATA-ROOT]   the stroke count (standard error) and the numbered steps "
     "as SVG",
     RunStrokes},
};

int Usage() {
    std::fputs("usage: quorin-tool COMMAND ...\n", stderr);
    for (const Command& c : kCommands)
        std::fprintf(stderr, "  quorin-tool %s\n", c.usage);
    return 2;
}

} // namespace

// `index` counts from the command's own arguments: for `find QUERY` with index 1 the size is 1 and
// the environment stays as it is, while `find QUERY DIR` replaces even an inherited value.
void UseDataRootArgument(const ToolArgs& args, size_t index) {
    if (args.size() > index)
        setenv("QUORIN_DATA_ROOT", args[index].c_str(), 1);
}

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    UseCheckedOutput();
    // argv[1] is the command's name, so its arguments begin at argv + 2; the argc check above
    // keeps that range valid, empty at argc 2.
    ToolArgs args(argv + 2, argv + argc);
    for (const Command& c : kCommands) {
        // The command runs first and its code passes through FinishOutput, since buffered output
        // may fail only at the final flush.
        if (std::strcmp(argv[1], c.name) == 0)
            return FinishOutput(c.run(args));
    }
    return Usage();
}
