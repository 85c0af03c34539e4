/*
 * Probes the data files in a fixed order and stops at the first that cannot be read, so a run
 * reports one file at most. The links file comes first whatever the need; the others are tried
 * only when the word records are wanted.
 */
#include "data/startup_check.h"

#include "data/messages.h"
#include "data/word_table.h"
#include "platform/bounded_file.h"
#include "platform/paths.h"

#include <string>

namespace {

platform::FileFault FaultOf(const std::string& path) {
    return platform::CheckReadableFile(path, platform::kDataFileLimit);
}

} // namespace

int CheckDataFiles(DataNeed need, std::string* missing) {
    const std::string links = platform::DataPath(datafile::kLinks);
    if (const platform::FileFault fault = FaultOf(links); fault != platform::FileFault::None) {
        ReportMissingFile(links, "文件没有找到 !", fault);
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
        if (const platform::FileFault fault = FaultOf(path); fault != platform::FileFault::None) {
            // The null message leaves standard output untouched; only the line on standard error
            // is written.
            ReportMissingFile(path, nullptr, fault);
            if (missing)
                *missing = path;
            return 1;
        }
    }
    return 0;
}
