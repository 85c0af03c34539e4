#pragma once

#include "platform/bounded_file.h"

#include <string>

// The few messages the word data writes itself. They go to the standard streams as UTF-8.

// "内存空间已满 !" on standard output: an array could not get its storage.
void ReportOutOfMemory();

// A data file the program cannot run without cannot be read: writes `stdoutMessage` (UTF-8, may
// be empty) on standard output and one line naming the file on standard error, with the reason
// when it is there but no regular file, too large or unreadable.
void ReportMissingFile(const std::string& path, const char* stdoutMessage,
                       platform::FileFault fault = platform::FileFault::Missing);
