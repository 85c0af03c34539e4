#include "data/line_file.h"

#include "data/fixed_array.h"
#include "platform/text_mode.h"

#include <cstring>

bool CLineFile::Open(const std::string& path, const CStr& mode) {
    Close();
    textMode_ = mode.Find("b") < 0;
    // The C library on Linux has no text mode: open in binary and drop CRs ourselves.
    std::string m = mode.Text();
    if (textMode_)
        m += "b";
    file_ = std::fopen(path.c_str(), m.c_str());
    return file_ != nullptr;
}

CStr CLineFile::ReadLine() {
    char buffer[1200];
    std::memset(buffer, 0, sizeof buffer);
    buffer[0] = '\n';
    if (file_) {
        if (textMode_)
            platform::TextModeGets(buffer, static_cast<int>(sizeof buffer), file_);
        else
            std::fgets(buffer, static_cast<int>(sizeof buffer), file_);
    }
    CStr line(buffer, static_cast<int>(std::strlen(buffer)));
    return line.Mid(0, line.Length() - 1);
}

void CLineFile::Close() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
}

bool ReadLinesInto(const std::string& path, CFixedArray<CStr>& list, int limit) {
    CLineFile file;
    if (!file.Open(path, "r"))
        return false;
    while (list.Count() < limit && !file.AtEnd())
        list.Add(file.ReadLine());
    file.Close();
    return true;
}
