/*
 * Reads and writes share one position in a byte vector and advance it by the bytes they copy.
 */
#include "platform/skin/skin_stream.h"

#include "platform/skin/compound_file.h"

#include <algorithm>
#include <cstring>

int CSkinStream::Read(void* buffer, int n) {
    if (n <= 0 || position_ >= Size())
        return 0;
    // With 10 bytes, position 8 and n 5, this gives 2.
    const auto count = static_cast<int>(std::min<std::int64_t>(n, Size() - position_));
    std::memcpy(buffer, bytes_.data() + position_, static_cast<size_t>(count));
    position_ += count;
    return count;
}

int CSkinStream::Write(const void* data, int n) {
    if (n <= 0)
        return 0;
    // Seek keeps the position from going negative, so the unsigned cast is exact.
    const auto end = static_cast<std::uint64_t>(position_) + static_cast<std::uint64_t>(n);
    if (end > kCompoundStreamLimit)
        return 0; // a skin holding it would not be read back
    // Size 4, position 6, n 2: grows to 8, bytes 4 and 5 stay zero.
    if (end > bytes_.size())
        bytes_.resize(end, 0);
    std::memcpy(bytes_.data() + position_, data, static_cast<size_t>(n));
    position_ += n;
    return n;
}

void CSkinStream::Seek(std::int64_t position) {
    position_ = std::max<std::int64_t>(position, 0);
}
