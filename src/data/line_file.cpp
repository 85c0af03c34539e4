#include "data/line_file.h"

#include "data/fixed_array.h"
#include "platform/text_mode.h"

#include <cstring>

bool CLineFile::Open(const std::string& path, const CStr& mode, platform::FileFault* fault) {
    Close();
    // The C library on Linux has no text mode: the file is read in binary and CRs are dropped
    // here.
    textMode_ = mode.Find("b") < 0;
    file_ = platform::OpenBoundedFile(path, platform::kDataFileLimit, fault);
    return file_ != nullptr;
}

CStr CLineFile::ReadLine() {
    // Every path below ends the text it leaves; no need to clear 1200 bytes a line.
    char buffer[1200];
    buffer[0] = '\n';
    buffer[1] = '\0';
    if (file_) {
        if (textMode_)
            platform::TextModeGets(buffer, static_cast<int>(sizeof buffer), file_);
        else if (!std::fgets(buffer, static_cast<int>(sizeof buffer), file_))
            std::strcpy(buffer, "\n"); // nothing read (end or error): an empty line
    }
    // The last byte read is dropped (the line feed, or a long line's last byte): one copy.
    return CStr(buffer, static_cast<int>(std::strlen(buffer)) - 1);
}

void CLineFile::Close() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

bool ReadLinesInto(const std::string& path, CFixedArray<CStr>& list, int limit,
                   platform::FileFault* fault) {
    CLineFile file;
    if (!file.Open(path, "r", fault))
        return false;
    const int before = list.Count();
    while (list.Count() < limit && !file.AtEnd())
        list.Add(file.ReadLine());
    if (file.Failed()) {
        list.SetCount(before);
        if (fault)
            *fault = platform::FileFault::ReadError;
        return false;
    }
    return true;
}
