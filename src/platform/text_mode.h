#pragma once

#include <cstdio>

namespace platform {

// Reads like fgets: at most size - 1 bytes, up to and including the next line feed, then a
// terminating zero. A CR directly before an LF is dropped, as a text-mode stream does on
// Windows, so files written there read exactly alike. Returns nullptr when nothing was read.
char* TextModeGets(char* buffer, int size, std::FILE* file);

} // namespace platform
