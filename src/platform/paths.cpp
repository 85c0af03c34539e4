/*
 * Builds the paths of data files: DataPath turns a GBK name into a UTF-8 path below DataRoot,
 * which falls back on ExecutableDir when the environment names no folder.
 */
#include "paths.h"

#include "gbk.h"

#include <cstdlib>
#include <limits.h>
#include <unistd.h>

namespace platform {

std::string ExecutableDir() {
    char buf[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return ".";
    std::string path(buf, static_cast<size_t>(n));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

std::string DataRoot() {
    const char* env = std::getenv("QUORIN_DATA_ROOT");
    std::string root = (env && *env) ? std::string(env) : ExecutableDir() + "/../share/quorin";
    if (root.back() != '/')
        root.push_back('/');
    return root;
}

std::string DataPath(std::string_view gbkRelative) {
    // Converted before the separators are replaced: the second byte of a GBK character can be
    // 0x5C, the code of '\', which in UTF-8 stands for the backslash alone.
    std::string rel = GbkToUtf8(gbkRelative);
    for (char& c : rel) {
        if (c == '\\')
            c = '/';
    }
    while (!rel.empty() && rel.front() == '/')
        rel.erase(rel.begin());
    return DataRoot() + rel;
}

} // namespace platform
