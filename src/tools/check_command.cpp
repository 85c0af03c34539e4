#include "data/data_check.h"
#include "tools/commands.h"

#include <cstdio>

// Validates a data root: one finding per line; exit 0 when it is clean, 1 otherwise.
int RunCheck(const ToolArgs& args) {
    if (args.size() > 1) {
        std::fputs("usage: quorin-tool check [DATA-ROOT]\n", stderr);
        return 2;
    }
    UseDataRootArgument(args, 0);
    const std::vector<std::string> findings = CheckDataRoot();
    for (const std::string& f : findings)
        std::printf("%s\n", f.c_str());
    if (findings.empty())
        std::puts("clean");
    return findings.empty() ? 0 : 1;
}
