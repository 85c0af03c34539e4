/*
 * Reads a file's lines through the shared cache, with the limit as the tag, so one path read under
 * two limits keeps two separate lists.
 */
#include "data/shared_lines.h"

#include "data/line_file.h"
#include "data/shared_file.h"

SharedLines ReadSharedLines(const std::string& path, int limit, platform::FileFault* fault) {
    return shared::Read<CStrList>(
        "lines", path, limit,
        [&path, limit](platform::FileFault* f) -> SharedLines {
            auto list = std::make_shared<CStrList>();
            list->Init(0, limit);
            if (!ReadLinesInto(path, *list, limit, f))
                return nullptr;
            return list;
        },
        fault);
}
