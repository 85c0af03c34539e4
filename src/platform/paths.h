#pragma once

#include <string>
#include <string_view>

namespace platform {

// The folder all data files are read from, ending in '/': $QUORIN_DATA_ROOT when set,
// otherwise <directory of the executable>/../share/quorin/ (true in the build tree and
// after installation alike).
std::string DataRoot();

// Path of a file below the data root. `gbkRelative` is a GBK text as the data names it, with
// '\' or '/' between folders; the result is a UTF-8 file-system path.
std::string DataPath(std::string_view gbkRelative);

// Directory holding the running executable, without a trailing '/'.
std::string ExecutableDir();

} // namespace platform
