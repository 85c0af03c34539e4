/*
 * Turns an unusable word table into a line on stderr and exit code 1, which commands return at
 * once.
 */
#include "tools/table_need.h"

#include "data/messages.h"
#include "platform/paths.h"

#include <cstdio>
#include <string>

int NeedEntries(const CWordTable& words) {
    const std::string path = platform::DataPath(datafile::kLinks);
    if (!words.LinksLoaded()) {
        // Read after the start-up check passed, and failed then: told as that check tells it.
        ReportMissingFile(path, "文件没有找到 !", words.LinksFault());
        return 1;
    }
    const CFixedArray<WordLink>& links = words.Links();
    // A nonzero count is not enough, as a file of zeros still gives records: one nonzero head
    // proves an entry.
    for (int i = 0; i < links.Count(); ++i) {
        if (links.At(i).head != 0)
            return 0;
    }
    std::fprintf(stderr, "quorin-tool: %s holds no entries\n", path.c_str());
    return 1;
}

int NeedExtra(CWordTable& words, std::initializer_list<ExtraKind> kinds) {
    // Stops at the first kind that fails, so one line is reported and later kinds are not tried.
    for (const ExtraKind kind : kinds) {
        std::string failed;
        platform::FileFault fault = platform::FileFault::None;
        if (!words.LoadExtra(kind, &failed, &fault)) {
            ReportMissingFile(failed, nullptr, fault);
            return 1;
        }
    }
    return 0;
}
