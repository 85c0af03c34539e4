#pragma once

#include <string>

// What a program checks of the data root before it builds anything: the word-table files no
// view can do without. Library code never ends the process; main() does, with the exit code
// this check returns, so that nothing is shown when a file is missing.

enum class DataNeed {
    Links,     // CiBiao.DAT: every word table reads it
    WordFiles, // CiBiao.DAT, CiBiaoFL.DAT and the four line files: the word records
};

// Checks that the files of `need` can be read: each a regular file within the data-file limit
// (a directory, a pipe or a device fails like a missing file). For the first that cannot:
// "文件没有找到 !" on standard output when it is CiBiao.DAT, then one line naming the file
// (and why, when it is there) on standard error, and the result is 1, the exit code to end
// with. 0 when every file can be read. `missing`, when given, receives the path of the file
// that cannot be read.
int CheckDataFiles(DataNeed need, std::string* missing = nullptr);
