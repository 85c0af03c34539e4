#pragma once

#include "data/cstr.h"

#include <cstdio>
#include <string>

// Reader of the line-oriented data files. Lines come back without their line feed; a CR
// before the LF is dropped in text mode ("r").
class CLineFile {
public:
    CLineFile() = default;
    ~CLineFile() { Close(); }
    CLineFile(const CLineFile&) = delete;
    CLineFile& operator=(const CLineFile&) = delete;

    bool Open(const std::string& path, const CStr& mode);
    // The next line. At most 1199 bytes are read at a time and the last byte read is dropped,
    // so a line longer than that comes back in pieces; at the end of the file: "".
    CStr ReadLine();
    // True once a read has met the end of the file.
    bool AtEnd() const { return file_ == nullptr || std::feof(file_) != 0; }
    void Close();

private:
    std::FILE* file_ = nullptr;
    bool textMode_ = true;
};

class CTokenList;
template <class T> class CFixedArray;

// Reads a whole file into a list the way every loader does: while the list holds fewer than
// `limit` lines and the file is not at its end. A last line ended by a line feed therefore
// gives one extra, empty item. False when the file cannot be opened.
bool ReadLinesInto(const std::string& path, CFixedArray<CStr>& list, int limit);
