/*
 * Checks the bytes of a compound file and builds an outline of its storages and stream sizes,
 * without reading any stream's content. Run goes through header, allocation table, directory,
 * small-sector table and tree in that order, because each step relies on fields the earlier ones
 * filled in. Each chain of sectors gets its own number, written into an owner table as the chain
 * is followed, so loops and shared sectors show up at once. The first step that fails leaves its
 * message in error_ and ends the walk.
 */
#include "platform/skin/compound_directory.h"

#include "platform/skin/compound_budget.h"

#include <vector>

namespace {

// Special values of the allocation tables and of the directory's links.
constexpr std::uint32_t kFreeSector = 0xFFFFFFFFu;
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFEu;
constexpr std::uint32_t kNoEntry = 0xFFFFFFFFu;

constexpr qsizetype kHeaderSize = 512;
// The slots start at 0x4C, and 109 of four bytes end exactly at byte 512, the end of the header
// fields.
constexpr int kHeaderFatSlots = 109;
constexpr qsizetype kEntrySize = 128;
constexpr std::uint64_t kMiniSectorSize = 64;
// A stream shorter than this lives in small sectors; one of exactly 4096 bytes already uses
// ordinary sectors.
constexpr std::uint32_t kMiniStreamCutoff = 4096;

constexpr std::uint8_t kStorageEntry = 1;
constexpr std::uint8_t kStreamEntry = 2;
constexpr std::uint8_t kRootEntry = 5;

// Slots of the directory, free ones included: room for twice the entries a skin may hold.
// libgsf allocates a byte per 128 bytes of directory, times 128, before it reads an entry.
constexpr std::uint64_t kSlotLimit = 2 * (kCompoundEntryLimit + 1);

// Rounds up: 65 bytes in sectors of 64 need 2, and 0 bytes need none. The sum can wrap for sizes
// near 2^64, so callers limit a size read from the file first.
std::uint64_t SectorsFor(std::uint64_t bytes, std::uint64_t sectorSize) {
    return (bytes + sectorSize - 1) / sectorSize;
}

// One object serves one walk: chain numbers, owners and tables build up and are not reset. It
// keeps a reference to the bytes, which must outlive it.
class DirectoryWalk {
public:
    explicit DirectoryWalk(const QByteArray& bytes) : bytes_(bytes) {}

    std::optional<CompoundOutline> Run(QString* error);

private:
    // Little-endian fields; callers keep offsets inside the bytes.
    std::uint32_t U8(qsizetype at) const { return static_cast<std::uint8_t>(bytes_[at]); }
    // U8 returns an unsigned 32-bit value, so the shifts here and in U32 never touch a sign bit.
    std::uint32_t U16(qsizetype at) const { return U8(at) | U8(at + 1) << 8; }
    std::uint32_t U32(qsizetype at) const { return U16(at) | U16(at + 2) << 16; }
    // Sector 0 follows the header sector: with sectors of 512 bytes, sector 2 starts at 512 + 2 *
    // 512 = 1536. Callers check the number against sectorCount_ first, since nothing is checked
    // here.
    qsizetype SectorAt(std::uint32_t sector) const {
        return headerSector_ + static_cast<qsizetype>(sector) * sectorSize_;
    }

    // Returns false so that a check can record its message and leave in one statement.
    bool Fail(const QString& why) {
        error_ = why;
        return false;
    }
    bool ReadHeader();
    bool ReadFat();
    // Follows `table` from `start` over `count` sectors (until the end of the chain when
    // `count` is nullopt, at most `bound` then), claiming each in `owner` for a new chain.
    // The chain must end exactly there, pass no sector twice and share none with another.
    bool Follow(const std::vector<std::uint32_t>& table, std::vector<std::uint32_t>& owner,
                std::uint32_t start, std::optional<std::uint64_t> count, std::uint64_t bound,
                const QString& what, std::vector<std::uint32_t>* sectors);
    bool ReadDirectory();
    bool ReadMiniFat();
    bool WalkTree(CompoundOutline& root);
    // The name of entry `slot` at `at`, decoded from UTF-16.
    std::optional<std::string> Name(std::uint32_t slot, qsizetype at);

    const QByteArray& bytes_;
    QString error_;
    std::uint32_t major_ = 0;
    qsizetype sectorSize_ = 512;
    qsizetype headerSector_ = kHeaderSize;
    std::uint32_t sectorCount_ = 0;
    std::uint32_t chains_ = 0;         // chains claimed so far, each an owner number
    std::vector<std::uint32_t> owner_; // per sector: the chain holding it, 0 for none
    // For each sector, the one that follows it in its chain, or a special value.
    std::vector<std::uint32_t> fat_;
    std::vector<std::uint32_t> directory_; // the directory's sectors
    // Entries the directory's sectors have room for, used or not; links must stay below it.
    std::uint64_t slots_ = 0;
    std::uint64_t miniStreamSize_ = 0;
    std::vector<std::uint32_t> miniFat_;
    // Small sectors are numbered on their own, from 0 inside the root's stream, so they need
    // owners apart from owner_. Chain numbers come from the same counter.
    std::vector<std::uint32_t> miniOwner_;
};

// The && chain stops at the first failure, so a later step never runs on tables that an earlier
// one refused, and error_ holds that one message.
std::optional<CompoundOutline> DirectoryWalk::Run(QString* error) {
    CompoundOutline root;
    if (ReadHeader() && ReadFat() && ReadDirectory() && ReadMiniFat() && WalkTree(root))
        return root;
    *error = error_;
    return std::nullopt;
}

bool DirectoryWalk::ReadHeader() {
    static const char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
    // The size test also covers the fixed header offsets read from here on, in this method and the
    // later ones. The length 8 leaves out the literal's own terminator.
    if (bytes_.size() < kHeaderSize || !bytes_.startsWith(QByteArray::fromRawData(kSignature, 8)))
        return Fail(QStringLiteral("not a compound file"));
    if (U16(0x1C) != 0xFFFE)
        return Fail(QStringLiteral("byte order mark %1 where a compound file has FFFE")
                        .arg(QString::number(U16(0x1C), 16).toUpper()));
    // Version 3 has sectors of 512 bytes, version 4 of 4096 behind a header sector as large.
    major_ = U16(0x1A);
    const std::uint32_t shift = U16(0x1E);
    if (!((major_ == 3 && shift == 9) || (major_ == 4 && shift == 12)))
        return Fail(QStringLiteral("version %1 with sectors of 2^%2 bytes").arg(major_).arg(shift));
    if (U16(0x20) != 6 || U32(0x38) != kMiniStreamCutoff)
        return Fail(QStringLiteral("small sectors or small streams of unknown size"));
    sectorSize_ = qsizetype{1} << shift;
    headerSector_ = sectorSize_;
    // A version 4 file may pass the first size test with 512 bytes and still lack its header
    // sector of 4096. Without this check the subtraction below would go negative.
    if (bytes_.size() < headerSector_)
        return Fail(QStringLiteral("cut short in its header"));
    // Whole sectors only: a chain never runs into a part of one.
    sectorCount_ = static_cast<std::uint32_t>((bytes_.size() - headerSector_) / sectorSize_);
    // 0 means unclaimed, which is why chain numbers are raised before use and start at 1.
    owner_.assign(sectorCount_, 0);
    return true;
}

bool DirectoryWalk::ReadFat() {
    const std::uint32_t fatSectors = U32(0x2C);
    const std::uint32_t difatStart = U32(0x44);
    const std::uint32_t difatSectors = U32(0x48);
    // The table must leave at least one sector for the directory. This also keeps the reservation
    // for `places` within the size of the file.
    if (fatSectors == 0 || fatSectors >= sectorCount_)
        return Fail(QStringLiteral("%1 sectors of allocation table in a file of %2")
                        .arg(fatSectors)
                        .arg(sectorCount_));
    const auto perSector = static_cast<std::uint32_t>(sectorSize_ / 4);
    // The places of the table's sectors: 109 in the header, the rest in a chain of sectors
    // each ending with the place of the next.
    const std::uint32_t inHeader = std::min<std::uint32_t>(fatSectors, kHeaderFatSlots);
    const std::uint64_t rest = fatSectors - inHeader;
    // Each listing sector gives up one of its places to the link. With 512-byte sectors that
    // leaves 127: 236 table sectors need 1 listing sector beyond the header's 109, and 237 need 2.
    if (difatSectors != SectorsFor(rest, perSector - 1))
        return Fail(QStringLiteral("%1 sectors of allocation table listed in %2 sectors")
                        .arg(fatSectors)
                        .arg(difatSectors));
    std::vector<std::uint32_t> places;
    places.reserve(fatSectors);
    for (std::uint32_t k = 0; k < inHeader; ++k)
        places.push_back(U32(0x4C + 4 * static_cast<qsizetype>(k)));
    const std::uint32_t difatChain = ++chains_;
    std::uint32_t sector = difatStart;
    for (std::uint32_t k = 0; k < difatSectors; ++k) {
        // Claiming each sector also catches a list that returns to itself, as the second visit
        // finds an owner.
        if (sector >= sectorCount_ || owner_[sector] != 0)
            return Fail(QStringLiteral("the list of the allocation table is broken at sector %1")
                            .arg(sector));
        owner_[sector] = difatChain;
        const qsizetype at = SectorAt(sector);
        // Stops one short of the end, where the link to the next listing sector stands, or earlier
        // once all places are known.
        for (std::uint32_t i = 0; i + 1 < perSector && places.size() < fatSectors; ++i)
            places.push_back(U32(at + 4 * static_cast<qsizetype>(i)));
        sector = U32(at + 4 * static_cast<qsizetype>(perSector - 1));
    }
    // Entries past the last sector of the file can never be followed: not kept.
    const std::uint64_t entries =
        std::min<std::uint64_t>(std::uint64_t{fatSectors} * perSector, sectorCount_);
    fat_.reserve(entries);
    const std::uint32_t fatChain = ++chains_;
    for (const std::uint32_t place : places) {
        // Claimed sectors of the table are closed to the chains followed later, so no stream can
        // run through the table itself.
        if (place >= sectorCount_ || owner_[place] != 0)
            return Fail(QStringLiteral("a sector of the allocation table at %1 is missing or "
                                       "used twice")
                            .arg(place));
        owner_[place] = fatChain;
        const qsizetype at = SectorAt(place);
        for (std::uint32_t i = 0; i < perSector && fat_.size() < entries; ++i)
            fat_.push_back(U32(at + 4 * static_cast<qsizetype>(i)));
    }
    return true;
}

bool DirectoryWalk::Follow(const std::vector<std::uint32_t>& table,
                           std::vector<std::uint32_t>& owner, std::uint32_t start,
                           std::optional<std::uint64_t> count, std::uint64_t bound,
                           const QString& what, std::vector<std::uint32_t>* sectors) {
    // A fresh number tells the two kinds of clash apart: meeting it again means a loop, meeting
    // another number means a sector shared with an earlier chain.
    const std::uint32_t chain = ++chains_;
    const std::uint64_t limit = count ? *count : bound;
    std::uint32_t sector = start;
    std::uint64_t taken = 0;
    while (sector != kEndOfChain) {
        // Tested only when another sector follows, so a chain of exactly `limit` sectors passes.
        // For 1000 bytes in sectors of 512 the count is 2: 5, 9, end is accepted, while 5, 9, 12
        // is refused at 12.
        if (taken == limit)
            return Fail(count
                            ? QStringLiteral("%1 has more sectors than its size").arg(what)
                            : QStringLiteral("%1 is larger than %2 sectors").arg(what).arg(bound));
        // The table can cover less than the file: one table sector of 512 bytes describes 128
        // sectors, so in a file of 200 the last 72 cannot be followed. Special values other than
        // the end mark are refused here too, being larger than either size.
        if (sector >= table.size() || sector >= owner.size())
            return Fail(QStringLiteral("%1 runs to sector %2, which is not in the file")
                            .arg(what)
                            .arg(sector));
        if (owner[sector] == chain)
            return Fail(QStringLiteral("%1 loops back to sector %2").arg(what).arg(sector));
        if (owner[sector] != 0)
            return Fail(QStringLiteral("%1 shares sector %2").arg(what).arg(sector));
        owner[sector] = chain;
        // Only chains whose content is read afterwards ask for their sectors; for the others,
        // claiming them is enough.
        if (sectors)
            sectors->push_back(sector);
        ++taken;
        sector = table[sector];
    }
    // A chain that is too long has failed in the loop, so only a short one is left to catch.
    if (count && taken != *count)
        return Fail(
            QStringLiteral("%1 is cut short (%2 of %3 sectors)").arg(what).arg(taken).arg(*count));
    return true;
}

bool DirectoryWalk::ReadDirectory() {
    const auto perSector = static_cast<std::uint64_t>(sectorSize_ / kEntrySize);
    // No count is taken from the header, so the bound limits the chain: 2050 slots come to 513
    // sectors of 4 entries, or 65 sectors of 32.
    if (!Follow(fat_, owner_, U32(0x30), std::nullopt, SectorsFor(kSlotLimit, perSector),
                QStringLiteral("the directory"), &directory_))
        return false;
    slots_ = directory_.size() * perSector;
    // A chain that starts with the end mark passes Follow with no sectors; directory_[0] below
    // needs one.
    if (slots_ == 0)
        return Fail(QStringLiteral("the directory is empty"));
    const qsizetype root = SectorAt(directory_[0]);
    // The root has no siblings, so both of its side links must be empty; WalkTree starts from its
    // child link alone.
    if (U8(root + 0x42) != kRootEntry || U32(root + 0x44) != kNoEntry ||
        U32(root + 0x48) != kNoEntry)
        return Fail(QStringLiteral("the directory does not start with its root"));
    miniStreamSize_ = U32(root + 0x78);
    // The upper half of a size counts in version 4 only; version 3 uses the lower 32 bits, here
    // and for each stream.
    if (major_ == 4)
        miniStreamSize_ |= std::uint64_t{U32(root + 0x7C)} << 32;
    // Comes before the rounding in SectorsFor, which a 64-bit size close to the maximum would wrap
    // to a small count.
    if (miniStreamSize_ > static_cast<std::uint64_t>(bytes_.size()))
        return Fail(QStringLiteral("the stream of small streams is larger than the file"));
    // The small streams live in sectors of 64 bytes inside the root's own stream.
    return miniStreamSize_ == 0 ||
           Follow(fat_, owner_, U32(root + 0x74),
                  SectorsFor(miniStreamSize_, static_cast<std::uint64_t>(sectorSize_)), 0,
                  QStringLiteral("the stream of small streams"), nullptr);
}

// Needs miniStreamSize_ from ReadDirectory to know how many small sectors there are.
bool DirectoryWalk::ReadMiniFat() {
    const std::uint32_t start = U32(0x3C);
    const std::uint32_t count = U32(0x40);
    // Both marks are accepted as "no table". miniFat_ then stays empty, and WalkTree refuses any
    // small stream that is not empty.
    if (count == 0)
        return start == kEndOfChain || start == kFreeSector ||
               Fail(QStringLiteral("a table of small sectors of no sectors"));
    std::vector<std::uint32_t> sectors;
    if (!Follow(fat_, owner_, start, count, 0, QStringLiteral("the table of small sectors"),
                &sectors))
        return false;
    // Rounds down, so a part of a small sector cannot be used: 100 bytes of small streams give 1
    // sector, and a chain to sector 1 fails in Follow.
    const std::uint64_t miniSectors = miniStreamSize_ / kMiniSectorSize;
    const auto perSector = static_cast<std::uint32_t>(sectorSize_ / 4);
    for (const std::uint32_t sector : sectors) {
        const qsizetype at = SectorAt(sector);
        for (std::uint32_t i = 0; i < perSector && miniFat_.size() < miniSectors; ++i)
            miniFat_.push_back(U32(at + 4 * static_cast<qsizetype>(i)));
    }
    miniOwner_.assign(miniFat_.size(), 0);
    return true;
}

std::optional<std::string> DirectoryWalk::Name(std::uint32_t slot, qsizetype at) {
    // The length counts bytes, terminator included: 1 to 31 characters and a zero.
    const std::uint32_t length = U16(at + 0x40);
    // The upper limit is the 64 bytes the name field has, so the reads below stay inside the
    // entry. A length of 6 means 2 characters, with the terminator at byte 4.
    if (length % 2 != 0 || length < 4 || length > 64) {
        Fail(QStringLiteral("entry %1 has a name of %2 bytes").arg(slot).arg(length));
        return std::nullopt;
    }
    const std::uint32_t units = length / 2 - 1;
    std::u16string name;
    for (std::uint32_t k = 0; k < units; ++k)
        name.push_back(static_cast<char16_t>(U16(at + 2 * static_cast<qsizetype>(k))));
    bool valid = U16(at + 2 * static_cast<qsizetype>(units)) == 0;
    // A high surrogate must be followed by a low one, and the inner ++k steps over the pair; a low
    // one met alone is refused, as is a zero inside the name. Valid text converts to UTF-8 without
    // replacements, so two different names cannot become the same key.
    for (size_t k = 0; valid && k < name.size(); ++k) {
        const char16_t c = name[k];
        if (c == 0 || (c >= 0xDC00 && c <= 0xDFFF))
            valid = false;
        else if (c >= 0xD800 && c <= 0xDBFF)
            valid = ++k < name.size() && name[k] >= 0xDC00 && name[k] <= 0xDFFF;
    }
    if (!valid) {
        Fail(QStringLiteral("entry %1 has a name that is not terminated or no text").arg(slot));
        return std::nullopt;
    }
    return QString::fromStdU16String(name).toStdString();
}

// Two stacks stand in for recursion: `trees` holds storages still to be opened, `pending` the
// entries still to be visited in the current one. A long chain or a deep nesting therefore costs
// heap memory, not call stack.
bool DirectoryWalk::WalkTree(CompoundOutline& root) {
    struct Tree {
        std::uint32_t top;     // the entry at the top of a storage's tree of children
        CompoundOutline* into; // that storage
        int depth;             // storages holding the children, the root included
    };
    std::vector<std::uint8_t> seen(slots_, 0);
    // The root counts as visited, so a link back to it is reported like any other repeat.
    seen[0] = 1;
    const auto perSector = static_cast<std::uint64_t>(sectorSize_ / kEntrySize);
    std::vector<Tree> trees{{U32(SectorAt(directory_[0]) + 0x4C), &root, 1}};
    CompoundBudget budget;
    std::vector<std::uint32_t> pending;
    while (!trees.empty()) {
        // Copied, because the push for a sub-storage below may move the vector's elements.
        const Tree tree = trees.back();
        trees.pop_back();
        // The children of a storage form a binary tree through the left and right links.
        pending.assign(1, tree.top);
        while (!pending.empty()) {
            const std::uint32_t slot = pending.back();
            pending.pop_back();
            if (slot == kNoEntry)
                continue;
            if (slot >= slots_)
                return Fail(
                    QStringLiteral("the directory links to entry %1, past its end").arg(slot));
            // Shared by all storages, so an entry reached twice is refused even when the links
            // come from different trees. This also ends the walk after at most slots_ entries.
            if (seen[slot])
                return Fail(QStringLiteral("the directory comes back to entry %1").arg(slot));
            seen[slot] = 1;
            // With 4 entries per sector, slot 6 is entry 2 of the directory's second sector, 256
            // bytes into it.
            const qsizetype at = SectorAt(directory_[slot / perSector]) +
                                 static_cast<qsizetype>(slot % perSector) * kEntrySize;
            const std::uint32_t type = U8(at + 0x42);
            if (type != kStorageEntry && type != kStreamEntry)
                return Fail(QStringLiteral("entry %1 is of type %2, neither stream nor storage")
                                .arg(slot)
                                .arg(type));
            const std::optional<std::string> name = Name(slot, at);
            if (!name)
                return false;
            if (std::optional<QString> problem = budget.TakeEntry(*name, tree.depth))
                return Fail(*problem);
            // Must come before the outline is filled: storages[*name] would quietly return the
            // existing storage and merge the two.
            if (tree.into->streams.count(*name) || tree.into->storages.count(*name))
                return Fail(
                    QStringLiteral("two entries are named %1").arg(QString::fromStdString(*name)));
            pending.push_back(U32(at + 0x44));
            pending.push_back(U32(at + 0x48));
            const std::uint32_t child = U32(at + 0x4C);
            if (type == kStorageEntry) {
                // The outline gets the storage even if it has no children. The pointer stays valid
                // while siblings are added, since a std::map does not move its elements.
                trees.push_back({child, &tree.into->storages[*name], tree.depth + 1});
                continue;
            }
            const QString stream = QString::fromStdString(*name);
            if (child != kNoEntry)
                return Fail(QStringLiteral("stream %1 has entries below it").arg(stream));
            std::uint64_t size = U32(at + 0x78);
            if (major_ == 4)
                size |= std::uint64_t{U32(at + 0x7C)} << 32;
            // The limit is applied before SectorsFor rounds the size, so a 64-bit value cannot
            // wrap there.
            if (std::optional<QString> problem = budget.TakeStream(*name, size))
                return Fail(*problem);
            const std::uint32_t start = U32(at + 0x74);
            const QString what = QStringLiteral("stream %1").arg(stream);
            if (size == 0) {
                // Nothing to follow: the first sector of an empty stream means nothing.
            } else if (size < kMiniStreamCutoff) {
                if (miniFat_.empty())
                    return Fail(QStringLiteral("%1 is small, and the file holds no small "
                                               "sectors")
                                    .arg(what));
                // A stream of 100 bytes must have exactly 2 small sectors; one of 4096 bytes takes
                // the branch below and needs 8 sectors of 512.
                if (!Follow(miniFat_, miniOwner_, start, SectorsFor(size, kMiniSectorSize), 0, what,
                            nullptr))
                    return false;
            } else if (!Follow(fat_, owner_, start,
                               SectorsFor(size, static_cast<std::uint64_t>(sectorSize_)), 0, what,
                               nullptr)) {
                return false;
            }
            // Reached only once the stream's chain matches its size, so the outline lists no
            // stream the file cannot supply.
            tree.into->streams[*name] = size;
        }
    }
    return true;
}

} // namespace

std::optional<CompoundOutline> WalkCompoundDirectory(const QByteArray& bytes, QString* error) {
    // Gives Run a place to write when the caller passes no `error`.
    QString ignored;
    return DirectoryWalk(bytes).Run(error ? error : &ignored);
}
