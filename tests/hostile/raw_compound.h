#pragma once

// Writes OLE2 compound files (version 3 with sectors of 512 bytes, or with sectorShift 12 those
// of version 4) field by field, so that a test
// can make the shapes no library writes: long chains of entries, deep nestings, cycles,
// unknown entry types, sizes the sectors do not hold, loops in the allocation tables, names
// without a terminator, a wrong byte order or version.

#include <QByteArray>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace raw {

inline constexpr std::uint32_t kNone = 0xFFFFFFFFu;       // no entry linked
inline constexpr std::uint32_t kEndOfChain = 0xFFFFFFFEu; // last sector of a chain

struct Entry {
    std::u16string name;
    std::uint8_t type = 2; // 1 storage, 2 stream, 5 root
    std::uint32_t left = kNone;
    std::uint32_t right = kNone;
    std::uint32_t child = kNone;
    std::uint32_t start = kEndOfChain;
    std::uint32_t size = 0;
    int nameBytes = -1; // the name's length field; -1: the name's units and a terminator
};

class Compound {
public:
    // Entry 0 is the root; a stream added with Big or Small gets its start and size.
    std::vector<Entry> entries{Entry{u"Root Entry", 5}};
    std::uint16_t byteOrder = 0xFFFE;
    std::uint16_t major = 3;
    std::uint16_t sectorShift = 9; // set before any Big content
    // Entries of the allocation tables set after the layout, by sector: loops and breaks.
    std::map<std::uint32_t, std::uint32_t> fatPatches;
    std::map<std::uint32_t, std::uint32_t> miniFatPatches;

    // Adds an entry and returns its number.
    std::uint32_t Add(Entry entry);
    // Gives stream `entry` this content, in sectors of SectorSize() bytes or of 64 in the root's
    // stream (content under 4096 bytes), chained in the matching table.
    void Big(std::uint32_t entry, const QByteArray& content);
    void Small(std::uint32_t entry, const QByteArray& content);
    // A stream in the root, named `name`, holding `content` where its size says: links the
    // entries of the root as one chain of right siblings, as libgsf writes them.
    std::uint32_t RootStream(const std::u16string& name, const QByteArray& content);

    int SectorSize() const { return 1 << sectorShift; }

    QByteArray Bytes() const;

private:
    QByteArray data_; // the sectors of Big contents
    std::vector<std::uint32_t> fat_;
    QByteArray mini_; // the root's stream
    std::vector<std::uint32_t> miniFat_;
    std::uint32_t lastInRoot_ = kNone;
};

// A file whose root holds `count` streams of one byte, linked as one chain of right siblings.
QByteArray SiblingChain(int count);
// A file of `depth` storages, each inside the one before, the last holding one stream.
QByteArray Nesting(int depth);

} // namespace raw
