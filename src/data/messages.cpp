/*
 * Writes the word data's failure messages; text for standard output is flushed at once, so it does
 * not wait in the buffer behind the standard error line.
 */
#include "data/messages.h"

#include <cstdio>

void ReportOutOfMemory() {
    std::fputs("内存空间已满 !", stdout);
    std::fflush(stdout);
}

void ReportMissingFile(const std::string& path, const char* stdoutMessage,
                       platform::FileFault fault) {
    if (stdoutMessage && *stdoutMessage) {
        std::fputs(stdoutMessage, stdout);
        std::fflush(stdout);
    }
    std::fprintf(stderr, "quorin: cannot open data file %s%s\n", path.c_str(),
                 platform::FileFaultDetail(fault).c_str());
}
