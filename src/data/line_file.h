#pragma once

#include "data/cstr.h"
#include "platform/bounded_file.h"

#include <cstdio>
#include <string>

// Reader of the line-oriented data files. Lines come back without their line feed; a CR
// before the LF is dropped in text mode ("r"). Only a regular file within the data-file limit
// is opened; a read error ends the reading like the end of the file, but Failed() tells it.
class CLineFile {
public:
    CLineFile() = default;
    ~CLineFile() { Close(); }
    CLineFile(const CLineFile&) = delete;
    CLineFile& operator=(const CLineFile&) = delete;

    // False when the file cannot be opened; *fault, when given, says why.
    bool Open(const std::string& path, const CStr& mode, platform::FileFault* fault = nullptr);
    // The next line. At most 1199 bytes are read at a time and the last byte read is dropped,
    // so a line longer than that comes back in pieces; at the end of the file: "".
    CStr ReadLine();
    // True once a read has met the end of the file or a read error.
    bool AtEnd() const {
        return file_ == nullptr || std::feof(file_) != 0 || std::ferror(file_) != 0;
    }
    // True once a read has met a read error: what was read is not the whole file.
    bool Failed() const { return file_ != nullptr && std::ferror(file_) != 0; }
    void Close();

private:
    std::FILE* file_ = nullptr;
    bool textMode_ = true;
};

class CTokenList;
template <class T> class CFixedArray;

// Reads a whole file into a list the way every loader does: while the list holds fewer than
// `limit` lines and the file is not at its end. A last line ended by a line feed therefore
// gives one extra, empty item. False when the file cannot be opened or a read fails; the list
// then holds what it held before, and *fault, when given, says why.
bool ReadLinesInto(const std::string& path, CFixedArray<CStr>& list, int limit,
                   platform::FileFault* fault = nullptr);
