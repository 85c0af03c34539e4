#pragma once

#include <cstdint>
#include <vector>

// One named stream of the skin file, held in memory: the drawn views read and write their
// property record and picture through it. The skin file owns every stream; nothing written
// here reaches the disk before the skin file commits.
class CSkinStream {
public:
    CSkinStream() = default;
    explicit CSkinStream(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    // Copies up to n bytes from the position on; returns how many were copied.
    int Read(void* buffer, int n);
    // Writes n bytes at the position, growing the stream as needed; returns n. A write that
    // would take the stream past kCompoundStreamLimit writes nothing and returns 0.
    int Write(const void* data, int n);
    // Moves to an absolute position (a negative one means 0). Past the end is allowed: a
    // later write fills the gap with zero bytes.
    void Seek(std::int64_t position);
    std::int64_t Position() const { return position_; }
    std::int64_t Size() const { return static_cast<std::int64_t>(bytes_.size()); }

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::int64_t position_ = 0;
};
