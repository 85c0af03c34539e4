#include "data/startup_check.h"

#include "data/messages.h"
#include "data/word_table.h"
#include "platform/paths.h"

#include <cstdio>
#include <string>

namespace {

bool Readable(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return false;
    std::fclose(file);
    return true;
}

} // namespace

int CheckDataFiles(DataNeed need, std::string* missing) {
    const std::string links = platform::DataPath(datafile::kLinks);
    if (!Readable(links)) {
        ReportMissingFile(links, "文件没有找到 !");
        if (missing)
            *missing = links;
        return 1;
    }
    if (need == DataNeed::Links)
        return 0;
    // In the order the word records load them (LoadExtra kinds 0 to 3).
    for (const char* name : {datafile::kClassCodes, datafile::kExplanations, datafile::kPinyin,
                             datafile::kEnglish, datafile::kCharGlosses}) {
        const std::string path = platform::DataPath(name);
        if (!Readable(path)) {
            ReportMissingFile(path, nullptr);
            if (missing)
                *missing = path;
            return 1;
        }
    }
    return 0;
}
