/*
 * Builds the bytes of a compound file in memory, with links, sizes and header fields a caller can
 * bend. Streams are added first: their content goes into normal sectors or 64-byte small ones,
 * each area growing in step with its own table, and a directory entry keeps the start and size.
 * Bytes() then lays out header, sectors and table from copies, so the builder stays as it was and
 * can be extended and serialized again. Two helpers use it to make long sibling lists and deep
 * nesting.
 */
#include "raw_compound.h"

namespace raw {

namespace {

constexpr std::uint32_t kFree = 0xFFFFFFFFu;
constexpr std::uint32_t kFatSector = 0xFFFFFFFDu;
constexpr int kSmallSector = 64;

// Low byte first; bits above the sixteenth are dropped, and both bytes must already exist in
// `out`.
void Put16(QByteArray& out, qsizetype at, std::uint32_t v) {
    out[at] = static_cast<char>(v & 0xFF);
    out[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

void Put32(QByteArray& out, qsizetype at, std::uint32_t v) {
    Put16(out, at, v & 0xFFFF);
    Put16(out, at + 2, v >> 16);
}

// 100 bytes with a unit of 64 become 128; empty input and exact multiples come back unchanged.
QByteArray Padded(QByteArray bytes, int unit) {
    if (bytes.size() % unit != 0)
        bytes.append(unit - bytes.size() % unit, '\0');
    return bytes;
}

// Appends `content` to `area` in sectors of `unit` bytes chained in `table`; the first
// sector, or kEndOfChain for no content.
std::uint32_t Chain(QByteArray& area, std::vector<std::uint32_t>& table, const QByteArray& content,
                    int unit) {
    if (content.isEmpty())
        return kEndOfChain;
    const auto first = static_cast<std::uint32_t>(area.size() / unit);
    const QByteArray padded = Padded(content, unit);
    const auto n = static_cast<std::uint32_t>(padded.size() / unit);
    // An entry's index is its sector's number, so area and table must grow together. With two
    // sectors present, 1000 bytes in units of 512 add entries 2 and 3, holding 3 and kEndOfChain.
    for (std::uint32_t i = 0; i < n; ++i)
        table.push_back(i + 1 < n ? first + i + 1 : kEndOfChain);
    area += padded;
    return first;
}

QByteArray EntryBytes(const Entry& e) {
    QByteArray out(128, '\0');
    const size_t units = std::min<size_t>(e.name.size(), 32);
    for (size_t k = 0; k < units; ++k)
        Put16(out, static_cast<qsizetype>(2 * k), e.name[k]);
    // A negative nameBytes means the length is computed with its terminator: "abc" gives 8. A name
    // of 40 units gives 82 though just 32 are stored.
    Put16(out, 0x40,
          e.nameBytes >= 0 ? static_cast<std::uint32_t>(e.nameBytes)
                           : static_cast<std::uint32_t>(2 * (e.name.size() + 1)));
    out[0x42] = static_cast<char>(e.type);
    out[0x43] = 1; // black
    Put32(out, 0x44, e.left);
    Put32(out, 0x48, e.right);
    Put32(out, 0x4C, e.child);
    Put32(out, 0x74, e.start);
    Put32(out, 0x78, e.size);
    return out;
}

std::u16string Ascii(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

} // namespace

std::uint32_t Compound::Add(Entry entry) {
    entries.push_back(std::move(entry));
    return static_cast<std::uint32_t>(entries.size() - 1);
}

// The size is that of the content before padding. A second call for the same entry adds a new
// chain and leaves the old sectors in place, unreferenced.
void Compound::Big(std::uint32_t entry, const QByteArray& content) {
    entries[entry].start = Chain(data_, fat_, content, SectorSize());
    entries[entry].size = static_cast<std::uint32_t>(content.size());
}

void Compound::Small(std::uint32_t entry, const QByteArray& content) {
    entries[entry].start = Chain(mini_, miniFat_, content, kSmallSector);
    entries[entry].size = static_cast<std::uint32_t>(content.size());
}

// 4095 bytes go to small sectors and 4096 to normal ones, matching the cutoff written in the
// header. Siblings are linked through `right` alone, in order of adding, so the tree is a plain
// list.
std::uint32_t Compound::RootStream(const std::u16string& name, const QByteArray& content) {
    const std::uint32_t id = Add(Entry{name});
    if (content.size() < 4096)
        Small(id, content);
    else
        Big(id, content);
    if (lastInRoot_ == kNone)
        entries[0].child = id;
    else
        entries[lastInRoot_].right = id;
    lastInRoot_ = id;
    return id;
}

QByteArray Compound::Bytes() const {
    const int sector = SectorSize();
    QByteArray sectors = data_;
    std::vector<std::uint32_t> fat = fat_;
    std::vector<Entry> all = entries;
    // The root's stream of small sectors, then their table, then the directory.
    all[0].start = Chain(sectors, fat, mini_, sector);
    all[0].size = static_cast<std::uint32_t>(mini_.size());
    std::vector<std::uint32_t> miniFat = miniFat_;
    for (const auto& [at, value] : miniFatPatches)
        miniFat[at] = value;
    QByteArray miniFatBytes;
    for (const std::uint32_t v : miniFat) {
        miniFatBytes.append(4, '\0');
        Put32(miniFatBytes, miniFatBytes.size() - 4, v);
    }
    const auto miniFatSectors =
        static_cast<std::uint32_t>(Padded(miniFatBytes, sector).size() / sector);
    if (!miniFatBytes.isEmpty()) {
        miniFatBytes = Padded(miniFatBytes, sector);
        // The zeros from padding would read as links to sector 0, so the unused entries are marked
        // free.
        for (qsizetype at = miniFat.size() * 4; at < miniFatBytes.size(); at += 4)
            Put32(miniFatBytes, at, kFree);
    }
    const std::uint32_t miniFatStart = Chain(sectors, fat, miniFatBytes, sector);
    QByteArray directory;
    for (const Entry& e : all)
        directory += EntryBytes(e);
    while (directory.size() % sector != 0)
        directory += EntryBytes(Entry{u"", 0});
    const std::uint32_t directoryStart = Chain(sectors, fat, directory, sector);

    // The table's own sectors come last; 109 of them at most, all listed in the header.
    const auto perSector = static_cast<std::uint32_t>(sector / 4);
    const auto used = static_cast<std::uint32_t>(sectors.size() / sector);
    // The table must also cover its own sectors, so each one has room for perSector - 1 others,
    // rounded up. With 512-byte sectors, 127 used need one table sector and 128 need two.
    const std::uint32_t fatSectors = (used + perSector - 2) / (perSector - 1);
    for (std::uint32_t k = 0; k < fatSectors; ++k)
        fat.push_back(kFatSector);
    fat.resize(fatSectors * perSector, kFree);
    // Applied after the resize, so a patch can reach the free tail and the table's own entries
    // too; the index must lie below the resized length.
    for (const auto& [at, value] : fatPatches)
        fat[at] = value;
    QByteArray header(512, '\0');
    header.replace(0, 8, QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
    Put16(header, 0x18, 0x3E);
    Put16(header, 0x1A, major);
    Put16(header, 0x1C, byteOrder);
    Put16(header, 0x1E, sectorShift);
    Put16(header, 0x20, 6);
    Put32(header, 0x2C, fatSectors);
    Put32(header, 0x30, directoryStart);
    Put32(header, 0x38, 4096);
    Put32(header, 0x3C, miniFatBytes.isEmpty() ? kEndOfChain : miniFatStart);
    Put32(header, 0x40, miniFatBytes.isEmpty() ? 0 : miniFatSectors);
    Put32(header, 0x44, kEndOfChain);
    for (int k = 0; k < 109; ++k)
        Put32(header, 0x4C + 4 * k,
              static_cast<std::uint32_t>(k) < fatSectors ? used + static_cast<std::uint32_t>(k)
                                                         : kFree);
    QByteArray table;
    for (const std::uint32_t v : fat) {
        table.append(4, '\0');
        Put32(table, table.size() - 4, v);
    }
    // A header sector larger than the header is padded with zeros.
    header.append(sector - header.size(), '\0');
    return header + sectors + table;
}

QByteArray SiblingChain(int count) {
    Compound c;
    for (int k = 0; k < count; ++k)
        c.RootStream(Ascii("s" + std::to_string(k)), "x");
    return c.Bytes();
}

// Depth 2 gives root, d, d, s; depth 0 puts the stream directly under the root.
QByteArray Nesting(int depth) {
    Compound c;
    std::uint32_t holder = 0;
    for (int d = 0; d < depth; ++d) {
        const std::uint32_t id = c.Add(Entry{u"d", 1});
        c.entries[holder].child = id;
        holder = id;
    }
    const std::uint32_t stream = c.Add(Entry{u"s"});
    c.Small(stream, "x");
    c.entries[holder].child = stream;
    return c.Bytes();
}

} // namespace raw
