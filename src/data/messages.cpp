#include "data/messages.h"

#include <cstdio>
#include <cstdlib>

void ReportOutOfMemory() {
    std::fputs("内存空间已满 !", stdout);
    std::fflush(stdout);
}

void ExitForMissingFile(const std::string& path, const char* stdoutMessage) {
    if (stdoutMessage && *stdoutMessage) {
        std::fputs(stdoutMessage, stdout);
        std::fflush(stdout);
    }
    std::fprintf(stderr, "quorin: cannot open data file %s\n", path.c_str());
    std::exit(1);
}
