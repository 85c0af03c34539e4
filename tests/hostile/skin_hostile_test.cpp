// Hostile skins: whatever the Skins folder holds, whatever a skin's streams hold and whatever
// the disk does at a commit, the program goes on with one clear line about it, and the skin
// that was there stays whole.
#include "case_name.h"
#include "commands/command_table.h"
#include "drawn/cb_list.h"
#include "drawn/gdi_data.h"
#include "picture_wait.h"
#include "platform/bounded_file.h"
#include "platform/skin/compound_file.h"
#include "platform/skin/skin_file.h"
#include "platform/ui/dialogs.h"
#include "practice/property_record.h"
#include "raw_compound.h"
#include "scratch_mount.h"
#include "watchdog.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes ToBytes(const QByteArray& data) {
    return Bytes(data.begin(), data.end());
}

// Opens whatever sits at the path, so the caller must have ruled out a named pipe, which would
// block, and a link to /dev/zero, which would not end. A missing file, an unreadable one and an
// empty one all come back as an empty array, so comparing two results cannot tell these apart; the
// tests compare the folder's entries as well.
QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A failed ASSERT returns from this helper alone, not from the test that called it. A caller that
// depends on the file has to ask HasFatalFailure() afterwards.
void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// A function that returns a value cannot use ASSERT, so a refusal is recorded with EXPECT and an
// empty array goes on to the caller. Use it for storages that must be writable; a test that
// expects a refusal calls WriteCompoundFile itself.
QByteArray Compound(const CompoundStorage& root) {
    const std::optional<QByteArray> bytes = WriteCompoundFile(root);
    EXPECT_TRUE(bytes.has_value());
    return bytes.value_or(QByteArray());
}

std::string Native(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Everything in a folder, pipes and links included.
QStringList Entries(const QString& folder) {
    // Without System the list would leave out pipes and dangling links, and without Hidden a
    // temporary file whose name begins with a dot. Sorting by name lets two lists taken at
    // different times be compared directly.
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// The kind of what is at a path, not following a link.
mode_t KindAt(const QString& path) {
    // lstat looks at the link itself, so a link replaced by a regular file shows as a change of
    // kind. The result is 0 when nothing is there.
    struct stat st {};
    return ::lstat(Native(path).c_str(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
}

// The CRC that PNG puts behind its chunks, computed bit by bit without a table. The chunks have to
// carry correct sums, so that a decoder gets as far as the size in the header instead of stopping
// at a damaged chunk.
std::uint32_t Crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        // The cast matters where char is signed: a byte such as 0x89 would otherwise be widened to
        // 0xFFFFFF89 and disturb the upper 24 bits of the sum.
        crc ^= static_cast<std::uint8_t>(c);
        // The subtraction makes a mask from the lowest bit: 0 - 1 wraps to 0xFFFFFFFF and lets the
        // polynomial through, 0 - 0 stays 0 and leaves just the shift.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// PNG stores its numbers with the highest byte first: 13 becomes 00 00 00 0D.
void PutBig32(QByteArray& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.append(static_cast<char>((v >> shift) & 0xFF));
}

// BMP stores its numbers with the lowest byte first, in fields of two or four bytes: 54 in four
// bytes becomes 36 00 00 00, and 24 in two becomes 18 00.
void PutLittle(QByteArray& out, std::uint32_t v, int n) {
    for (int k = 0; k < n; ++k)
        out.append(static_cast<char>((v >> (8 * k)) & 0xFF));
}

// A PNG whose header says width × height, with an empty pixel chunk.
QByteArray PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    // The chunk's type is kept together with its data because the checksum covers both, while the
    // length written before them counts the data alone: 4 + 4 + 5 = 13 bytes.
    QByteArray ihdr("IHDR");
    PutBig32(ihdr, width);
    PutBig32(ihdr, height);
    // The length is passed because the text holds zero bytes; without it the append would stop at
    // the first of them and the header would be three bytes short.
    ihdr.append("\x08\x06\x00\x00\x00", 5); // 8 bits, RGBA, no interlace
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    PutBig32(png, 13);
    png += ihdr;
    PutBig32(png, Crc32(ihdr));
    // An empty chunk is a length of 0, the type, and the checksum of the type alone. With the
    // signature's 8 bytes, 25 for the header chunk and 12 for each of the two empty ones, the file
    // has 57 bytes whatever size it claims.
    PutBig32(png, 0);
    png += "IDAT";
    PutBig32(png, Crc32("IDAT"));
    PutBig32(png, 0);
    png += "IEND";
    PutBig32(png, Crc32("IEND"));
    return png;
}

// A 24-bit BMP whose header says width × height and which holds no pixels.
QByteArray BmpHeaderOnly(std::uint32_t width, std::uint32_t height) {
    // The two headers add up to the 54 written as file size and as pixel offset: 2 + 4 + 4 + 4 =
    // 14 bytes for the file header, and 40 for the one that starts with its own length.
    QByteArray bmp("BM");
    PutLittle(bmp, 54, 4); // file size as far as it goes
    PutLittle(bmp, 0, 4);
    PutLittle(bmp, 54, 4); // pixels offset
    PutLittle(bmp, 40, 4);
    PutLittle(bmp, width, 4);
    PutLittle(bmp, height, 4);
    PutLittle(bmp, 1, 2);
    PutLittle(bmp, 24, 2);
    // The last six fields of the 40-byte header, 24 bytes in all. Zero means uncompressed pixels
    // and leaves the image size, the resolution and the colour counts unspecified.
    for (int k = 0; k < 6; ++k)
        PutLittle(bmp, 0, 4);
    return bmp;
}

QByteArray SmallPng(QColor color) {
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// The format is found from the content, as no file name is involved. The bytes are copied first
// because QBuffer works on a QByteArray.
QByteArray FormatOf(const Bytes& bytes) {
    QByteArray data(reinterpret_cast<const char*>(bytes.data()),
                    static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer);
}

// A record of CBListA's look with a panel colour no default has, the picture turned on.
Bytes Record() {
    // The values set here are repeated as literals in the tests: colour 0 in kRecordPanel, and
    // parameters 4 to 7 (10, 10, 1, 3) in the recordParams of the SkinStreams test. Change them
    // together.
    PropertyRecord r;
    r.font = drawn::DefaultLogFont();
    r.colors.fill(0x00FF0000u);
    r.colors[0] = 0x00332211u;
    r.flags = PropertyRecord::kBackgroundPictureOn;
    r.params[4] = r.params[5] = 10;
    r.params[6] = 1;
    r.params[7] = 3;
    const auto bytes = r.Bytes();
    return Bytes(bytes.begin(), bytes.end());
}

// The record's colour has red in its lowest byte, the ARGB value has blue there: 0x11, 0x22 and
// 0x33 change places and the alpha becomes FF. A view that skipped the exchange would give
// 0xFF332211 and fail the comparison.
constexpr std::uint32_t kRecordPanel = 0xFF112233u; // ArgbOf(0x00332211)

class HostileSkin : public ::testing::Test {
protected:
    // Collects the lines the skin reports, in order. The tests count them as well as read them, so
    // a problem told twice fails just as one not told at all.
    HostileSkin() {
        skin.SetReporter([this](const QString& line) { told.push_back(line); });
    }
    QString PathOf(const QString& name) const { return dir.filePath(name); }
    QString ToldText() const {
        QString all;
        for (const QString& line : told)
            all += line + QLatin1Char('\n');
        return all;
    }

    // Members are built in this order and destroyed in the reverse one: the watchdog is there
    // before the folder and the skin and outlasts them, and the skin is gone before its folder is
    // removed.
    Watchdog watchdog;
    QTemporaryDir dir;
    CSkinFile skin;
    std::vector<QString> told;
};

// ---- What the Skins folder holds under the skin's name ---------------------------------------

enum class Fate {
    Used,       // read as the skin
    MovedAside, // kept as NAME.bad, a new skin made in its place
    // The one fate for which Close(true) must return false, since nothing could be committed to
    // the path.
    LeftAlone,  // not touched, not replaced: the run's looks stay in memory
};

// One kind of content under the skin's name. The text in `told` is a part of the expected line,
// not the whole; the test looks for the path in the same line separately.
struct FileCase {
    const char* name;
    std::function<void(const QString& path)> make;
    Fate fate;
    const char* told; // what the one line says; nullptr: nothing is told
};

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

CompoundStorage SkinWith(const std::string& stream, const Bytes& bytes) {
    CompoundStorage root;
    root.streams[stream] = bytes;
    return root;
}

QByteArray AsQByteArray(const Bytes& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// A skin written field by field: entry 1 is "CBTest.dat" (a record, in small sectors 0 and
// 1), entry 2 "CBTest.bmp" (5000 bytes in sectors 0 to 9), then `damage` is done to it.
// `major` and `sectorShift` set the version and the size of the sectors.
std::function<void(const QString&)> Raw(const std::function<void(raw::Compound&)>& damage,
                                        std::uint16_t major = 3, std::uint16_t sectorShift = 9) {
    // Everything is captured by copy, because the function is kept in the case table and runs long
    // after the arguments of Raw are gone.
    return [=](const QString& p) {
        raw::Compound c;
        c.major = major;
        // Set before the streams are added, since the large one is split into sectors of this
        // size: 5000 bytes take 10 sectors of 512 bytes but 2 of 4096.
        c.sectorShift = sectorShift;
        c.RootStream(u"CBTest.dat", AsQByteArray(Record()));
        c.RootStream(u"CBTest.bmp", QByteArray(5000, 'p'));
        // Runs once both entries exist and are linked, so it can refer to them by number. It can
        // also overrule the version set above, as the row with version 4 and small sectors does.
        damage(c);
        WriteFileBytes(p, c.Bytes());
    };
}

// A storage linked as the right sibling of entry 2, holding `child`.
void AddStorage(raw::Compound& c, std::uint32_t child) {
    // After the root and the two streams of Raw this is entry 3, the number that the message for a
    // storage holding itself names.
    const std::uint32_t id = c.Add(raw::Entry{u"sub", 1});
    c.entries[2].right = id;
    c.entries[id].child = child == 0xFFFFFFFEu ? id : child; // 0xFFFFFFFE: itself
}

// The sizes decide which limit a row meets. A directory entry takes 128 bytes, four to a sector of
// 512: 1100 siblings and the root need 276 sectors and reach the limit on entries, while 33000
// need 8251 and are refused for the directory's size. The sector counts in the messages come from
// the 5000 bytes of entry 2: 10 sectors are chained, a claimed 1 MB would need 2048, and a claimed
// 6000 bytes would need 12.
const FileCase kFileCases[] = {
    {"compound_file",
     [](const QString& p) { WriteFileBytes(p, Compound(SkinWith("CBTest.dat", Record()))); },
     Fate::Used, nullptr},
    {"text_file", [](const QString& p) { WriteFileBytes(p, "this is no skin\n"); },
     Fate::MovedAside, "is not a usable skin"},
    {"empty_file", [](const QString& p) { WriteFileBytes(p, QByteArray()); }, Fate::MovedAside,
     "is not a usable skin"},
    {"compound_file_cut_short",
     [](const QString& p) {
         // The headers at the front are kept and the end is lost: a tenth of the content's length
         // remains, so the tables describe more than the file has.
         WriteFileBytes(p, Compound(SkinWith("CBTest.bmp", Bytes(200000, 7))).left(20000));
     },
     Fate::MovedAside, "is not a usable skin"},
    {"stream_of_30_mb",
     [](const QString& p) {
         // 30 MB is past the limit for one stream but leaves the file well under 64 MB, so the
         // line must name the stream and not the file.
         WriteFileBytes(p, Compound(SkinWith("CBTest.bmp", Bytes(30u << 20, 0x5A))));
     },
     Fate::MovedAside, "stream CBTest.bmp is larger than 16 MB"},
    {"entries_past_the_limit",
     [](const QString& p) {
         CompoundStorage root;
         // The comparison includes the limit, which gives 1025 streams. The root does not count: a
         // file of 1024 streams is still accepted, as the FullSkin row of the commit tests shows.
         for (int k = 0; k <= kCompoundEntryLimit; ++k)
             root.streams["s" + std::to_string(k)] = Bytes(1, 1);
         WriteFileBytes(p, Compound(root));
     },
     Fate::MovedAside, "more than 1024 entries"},
    {"file_over_64_mb",
     [](const QString& p) {
         // Begins as a usable skin, so that its size is the one reason to refuse it: 67108865
         // bytes, one more than 64 MB.
         WriteFileBytes(p, Compound(SkinWith("CBTest.dat", Record())));
         ASSERT_EQ(::truncate(Native(p).c_str(), (64 << 20) + 1), 0); // sparse, quick
     },
     Fate::MovedAside, "larger than 64 MB"},
    {"directory", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }, Fate::LeftAlone,
     "cannot be read (not a regular file)"},
    {"named_pipe", [](const QString& p) { ASSERT_EQ(::mkfifo(Native(p).c_str(), 0600), 0); },
     Fate::LeftAlone, "cannot be read (not a regular file)"},
    {"link_to_dev_zero",
     [](const QString& p) { ASSERT_EQ(::symlink("/dev/zero", Native(p).c_str()), 0); },
     Fate::LeftAlone, "cannot be read (not a regular file)"},
    {"dangling_link",
     [](const QString& p) { ASSERT_EQ(::symlink("nowhere.skn", Native(p).c_str()), 0); },
     Fate::LeftAlone, "cannot be read (not found or not readable)"},
    // Written field by field: sound, then with one fault each. libgsf would overflow its
    // stack on the long chains and deep nestings, and read the others short without a word.
    {"compound_file_written_field_by_field", Raw([](raw::Compound&) {}), Fate::Used, nullptr},
    {"sibling_chain_of_33000_entries",
     [](const QString& p) { WriteFileBytes(p, raw::SiblingChain(33000)); }, Fate::MovedAside,
     "the directory is larger than 513 sectors"},
    {"sibling_chain_of_1100_entries",
     [](const QString& p) { WriteFileBytes(p, raw::SiblingChain(1100)); }, Fate::MovedAside,
     "more than 1024 entries"},
    {"storages_nested_40_deep", [](const QString& p) { WriteFileBytes(p, raw::Nesting(40)); },
     Fate::MovedAside, "storages nested more than 32 deep"},
    {"storages_nested_20000_deep", [](const QString& p) { WriteFileBytes(p, raw::Nesting(20000)); },
     Fate::MovedAside, "the directory is larger than 513 sectors"},
    {"storage_holding_itself", Raw([](raw::Compound& c) { AddStorage(c, 0xFFFFFFFEu); }),
     Fate::MovedAside, "the directory comes back to entry 3"},
    {"storage_holding_the_root", Raw([](raw::Compound& c) { AddStorage(c, 0); }), Fate::MovedAside,
     "the directory comes back to entry 0"},
    {"siblings_in_a_cycle", Raw([](raw::Compound& c) { c.entries[2].right = 1; }), Fate::MovedAside,
     "the directory comes back to entry 1"},
    {"link_past_the_directory", Raw([](raw::Compound& c) { c.entries[2].left = 500; }),
     Fate::MovedAside, "the directory links to entry 500, past its end"},
    {"entry_of_unknown_type", Raw([](raw::Compound& c) { c.entries[2].type = 3; }),
     Fate::MovedAside, "entry 2 is of type 3"},
    {"free_entry_linked", Raw([](raw::Compound& c) { c.entries[2].type = 0; }), Fate::MovedAside,
     "entry 2 is of type 0"},
    {"first_entry_no_root", Raw([](raw::Compound& c) { c.entries[0].type = 1; }), Fate::MovedAside,
     "the directory does not start with its root"},
    {"stream_with_entries_below_it", Raw([](raw::Compound& c) { c.entries[1].child = 2; }),
     Fate::MovedAside, "stream CBTest.dat has entries below it"},
    {"two_entries_of_one_name", Raw([](raw::Compound& c) { c.entries[2].name = u"CBTest.dat"; }),
     Fate::MovedAside, "two entries are named CBTest.dat"},
    {"name_of_32_characters_without_terminator", Raw([](raw::Compound& c) {
         // 32 units fill the 64 bytes of the name field, leaving no room for the terminator. The
         // length must be set by hand, as the default would count a terminator too and come to 66.
         c.entries[2].name = std::u16string(32, u'n');
         c.entries[2].nameBytes = 64;
     }),
     Fate::MovedAside, "entry 2 has a name that is not terminated"},
    {"stream_larger_than_the_file", Raw([](raw::Compound& c) { c.entries[2].size = 1u << 20; }),
     Fate::MovedAside, "stream CBTest.bmp is cut short (10 of 2048 sectors)"},
    {"stream_longer_than_its_sectors", Raw([](raw::Compound& c) { c.entries[2].size = 6000; }),
     Fate::MovedAside, "stream CBTest.bmp is cut short (10 of 12 sectors)"},
    {"streams_sharing_sectors", Raw([](raw::Compound& c) {
         // Taken by value because Add may move the vector's elements. The copy keeps the start and
         // size of entry 2, so both chains begin at sector 0, and the new name keeps the check for
         // equal names from answering first.
         raw::Entry copy = c.entries[2];
         copy.name = u"copy";
         c.entries[2].right = c.Add(copy);
     }),
     Fate::MovedAside, "stream copy shares sector 0"},
    {"allocation_table_self_loop", Raw([](raw::Compound& c) { c.fatPatches[3] = 3; }),
     Fate::MovedAside, "stream CBTest.bmp loops back to sector 3"},
    {"small_sector_table_self_loop", Raw([](raw::Compound& c) { c.miniFatPatches[0] = 0; }),
     Fate::MovedAside, "stream CBTest.dat loops back to sector 0"},
    {"byte_order_reversed", Raw([](raw::Compound& c) { c.byteOrder = 0xFEFF; }), Fate::MovedAside,
     "byte order mark FEFF"},
    {"version_4_with_sectors_of_512_bytes", Raw([](raw::Compound& c) { c.major = 4; }),
     Fate::MovedAside, "version 4 with sectors of 2^9 bytes"},
    {"version_4_file", Raw([](raw::Compound&) {}, 4, 12), Fate::Used, nullptr},
    {"version_3_with_sectors_of_4096_bytes", Raw([](raw::Compound&) {}, 3, 12), Fate::MovedAside,
     "version 3 with sectors of 2^12 bytes"},
};

class SkinFileKinds : public HostileSkin, public ::testing::WithParamInterface<FileCase> {};

// Opens a skin over each kind of content, writes one new stream as a view would, commits, and then
// looks at the path according to the expected fate.
TEST_P(SkinFileKinds, TheSkinOpensAndWhatWasThereStaysWhole) {
    const FileCase& c = GetParam();
    const QString path = PathOf(QStringLiteral("普通风格.skn"));
    c.make(path);
    // An ASSERT inside `make` leaves just that function; this check ends the test before it goes
    // on with a file that was not made.
    ASSERT_FALSE(HasFatalFailure());
    const mode_t kind = KindAt(path);
    // Read for a regular file alone: opening the pipe here would hang the test itself, and
    // /dev/zero has no end.
    const QByteArray before = kind == S_IFREG ? FileBytes(path) : QByteArray();

    skin.Open(path);
    ASSERT_TRUE(skin.IsOpen());
    if (c.told) {
        ASSERT_EQ(told.size(), 1u) << ToldText().toStdString();
        EXPECT_TRUE(told[0].contains(QString::fromUtf8(c.told))) << told[0].toStdString();
        EXPECT_TRUE(told[0].contains(path)) << told[0].toStdString();
    } else {
        EXPECT_TRUE(told.empty()) << ToldText().toStdString();
    }
    // The views can work on the skin either way.
    CSkinStream* stream = skin.OpenStream("CBSkim.dat", false);
    // The file has no stream of this name in any row. Asking for it must still yield one to write
    // to, even when the skin lives in memory.
    ASSERT_NE(stream, nullptr);
    const Bytes record = Record();
    stream->Write(record.data(), static_cast<int>(record.size()));

    // Closing has to admit that nothing was saved when the path was left alone, yet the line count
    // below stays as it was at the opening: the user is not told a second time.
    EXPECT_EQ(skin.Close(true), c.fate != Fate::LeftAlone);
    EXPECT_EQ(told.size(), c.told ? 1u : 0u) << ToldText().toStdString();

    const QString aside = path + QStringLiteral(".bad");
    switch (c.fate) {
    case Fate::Used:
    // Both fates end with a sound compound file at the path, holding the record just written. They
    // differ in what else is there: the old streams in the same file, or the old bytes unchanged
    // under the name with .bad.
    case Fate::MovedAside: {
        const std::optional<CompoundStorage> now = ReadCompoundFile(FileBytes(path), nullptr);
        ASSERT_TRUE(now.has_value());
        EXPECT_EQ(now->streams.at("CBSkim.dat"), record);
        if (c.fate == Fate::Used) {
            // A commit writes the file anew, so a stream that was not opened during the run has to
            // be carried over from the old one.
            EXPECT_EQ(now->streams.at("CBTest.dat"), Record()); // the streams nobody opened
            EXPECT_FALSE(QFileInfo::exists(aside));
        } else {
            EXPECT_EQ(FileBytes(aside), before);
        }
        break;
    }
    case Fate::LeftAlone:
        EXPECT_EQ(KindAt(path), kind);
        // The whole folder is compared, which rules out a copy moved aside as well as a temporary
        // file.
        EXPECT_EQ(Entries(dir.path()), QStringList{QStringLiteral("普通风格.skn")});
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Hostile, SkinFileKinds, ::testing::ValuesIn(kFileCases), CaseName());

// ---- What the disk does when a skin is committed ---------------------------------------------

enum class Before {
    GoodSkin,
    NoSkin,
    TextFile,
    FullSkin, // as many entries as a skin may hold: one more stream is past the limit
};

// Says what is written besides a changed record, which the test puts into the skin in each case.
enum class Change {
    Record,          // a new record for one view
    Picture,         // a picture of 300 KB
    InterruptCommit, // the commit fails after writing, before it replaces the file
    PastTheLimit,    // five pictures of 15 MB: a file the next start would refuse
};

// Each row sets exactly one of the two texts. The test relies on this when it expects a single
// line at the end: a problem told at the opening is not told again at the commit.
struct CommitCase {
    const char* name;
    Folder folder;
    Before before;
    Change change;
    const char* toldAtOpen; // nullptr: nothing
    const char* toldAtCommit;
};

void PrintTo(const CommitCase& c, std::ostream* os) {
    *os << c.name;
}

const CommitCase kCommitCases[] = {
    {"read_only_folder", Folder::ReadOnly, Before::GoodSkin, Change::Record, nullptr,
     "cannot write skin file"},
    {"read_only_folder_without_the_skin", Folder::ReadOnly, Before::NoSkin, Change::Record,
     "cannot write skin file", nullptr},
    {"read_only_folder_with_a_bad_skin", Folder::ReadOnly, Before::TextFile, Change::Record,
     "cannot be moved aside", nullptr},
    {"full_disk", Folder::Full, Before::GoodSkin, Change::Picture, nullptr,
     "No space left on device"},
    {"commit_interrupted", Folder::Plain, Before::GoodSkin, Change::InterruptCommit, nullptr,
     "the write was interrupted"},
    {"streams_past_the_file_limit", Folder::Plain, Before::GoodSkin, Change::PastTheLimit, nullptr,
     "its streams come to more than 62 MB"},
    {"record_past_the_entry_limit", Folder::Plain, Before::FullSkin, Change::Record, nullptr,
     "more than 1024 entries"},
};

class SkinCommits : public HostileSkin, public ::testing::WithParamInterface<CommitCase> {
protected:
    // Runs before the members are destroyed, so the folder can be written to again when
    // QTemporaryDir removes it. The mount belongs to this class and the folder to its base, so the
    // mount goes first.
    void TearDown() override { RestoreWritable(dir.path()); }

    std::unique_ptr<ScratchMount> mount_;
};

TEST_P(SkinCommits, TheOldSkinStaysWholeAndTheFailureIsToldOnce) {
    const CommitCase& c = GetParam();
    const QString path = PathOf(QStringLiteral("a.skn"));
    // The content is made in a callback because it has to go in between: a file made before a
    // mount would be hidden by it, and a folder already read-only would not take one.
    const bool prepared = PrepareFolder(dir.path(), c.folder, mount_, [&] {
        if (c.before == Before::GoodSkin)
            WriteFileBytes(path, Compound(SkinWith("CBTest.dat", Record())));
        else if (c.before == Before::TextFile)
            WriteFileBytes(path, "this is no skin\n");
        else if (c.before == Before::FullSkin)
            WriteFileBytes(path, raw::SiblingChain(kCompoundEntryLimit));
    });
    if (!prepared)
        GTEST_SKIP() << "this machine cannot mount a tmpfs here";
    // Both are taken after the preparation and before the skin is opened. Where there was no skin
    // the bytes are empty before and after, and it is the list of entries that shows no file has
    // appeared.
    const QStringList entries = Entries(dir.path());
    const QByteArray before = FileBytes(path);

    skin.Open(path);
    ASSERT_TRUE(skin.IsOpen());
    ASSERT_EQ(told.size(), c.toldAtOpen ? 1u : 0u) << ToldText().toStdString();
    if (c.toldAtOpen) {
        EXPECT_TRUE(told[0].contains(QString::fromUtf8(c.toldAtOpen))) << told[0].toStdString();
    }

    // Writes a whole stream and insists that the skin takes it in full, even beyond a limit or in
    // a folder that cannot be written: the failures under test belong to the commit, not to the
    // writing of a stream.
    const auto put = [&](const std::string& name, const Bytes& bytes) {
        CSkinStream* s = skin.OpenStream(name, true);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->Write(bytes.data(), static_cast<int>(bytes.size())),
                  static_cast<int>(bytes.size()));
    };
    Bytes record = Record();
    // One byte is changed so that the new record differs from the one in the good skin. With equal
    // bytes, a commit that wrongly went through could leave a file that looks untouched.
    record[60] ^= 0xFF;
    put("CBTest.dat", record);
    if (c.change == Change::Picture)
        put("CBTest.bmp", Bytes(300000, 0x42));
    if (c.change == Change::InterruptCommit)
        skin.SetBeforeReplace([] { return false; });
    // 15 MB stays below the 16 MB a single stream may have, but five of them make 75 MB, so it is
    // the sum that is refused.
    if (c.change == Change::PastTheLimit) {
        for (const char* view : {"CBListA", "CBListB", "CBSkim", "CBTest", "CBMore"})
            put(std::string(view) + ".bmp", Bytes(15u << 20, 0x42));
    }
    // The views still read what they wrote in this run.
    EXPECT_EQ(skin.OpenStream("CBTest.dat", false)->Bytes(), record);

    // Fails in each row. The checks that follow compare the file byte by byte and the folder name
    // by name with what was there before the opening.
    EXPECT_FALSE(skin.Close(true));
    ASSERT_EQ(told.size(), 1u) << ToldText().toStdString();
    if (c.toldAtCommit) {
        EXPECT_TRUE(told[0].contains(QString::fromUtf8(c.toldAtCommit))) << told[0].toStdString();
    }
    EXPECT_TRUE(told[0].contains(path)) << told[0].toStdString();
    EXPECT_EQ(FileBytes(path), before);
    EXPECT_EQ(Entries(dir.path()), entries); // no half-written file left behind
}

INSTANTIATE_TEST_SUITE_P(Hostile, SkinCommits, ::testing::ValuesIn(kCommitCases), CaseName());

// ---- What a skin's streams hold, as a drawn view reads them ----------------------------------

struct StreamCase {
    const char* name;
    std::optional<Bytes> record; // CBListA.dat; nullopt: no stream
    QByteArray (*picture)();     // CBListA.bmp, made when the test runs; nullptr: no stream
    const char* told;            // nullptr: nothing
    bool lookFromRecord;
    bool pictureShown;
};

void PrintTo(const StreamCase& c, std::ostream* os) {
    *os << c.name;
}

// Needs n to be no more than the size, as the end iterator is computed without a check. The rows
// ask for 7 and 107 of a record's 108 bytes.
Bytes Prefix(const Bytes& bytes, size_t n) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
}

// The added bytes count up from 0, so a tail that was shifted, cut or filled with zeros on the way
// back would not compare equal.
Bytes WithTail(Bytes bytes, size_t n) {
    for (size_t k = 0; k < n; ++k)
        bytes.push_back(static_cast<std::uint8_t>(k));
    return bytes;
}

QByteArray RedPng() {
    return SmallPng(Qt::red);
}
QByteArray NoImage() {
    return "hello, no picture here";
}
// A well-formed picture, unlike NoImage, but of a kind outside the five the message lists. It has
// to be refused whether or not Qt could draw it.
QByteArray Svg() {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='6'><rect width='8' "
           "height='6' fill='red'/></svg>";
}
// 900 million pixels, about 3.6 GB at four bytes each, claimed by a file of 57 bytes. The size has
// to be judged from the header, before memory is taken for the pixels.
QByteArray HugePng() {
    return PngHeaderOnly(30000, 30000);
}
QByteArray HugeBmp() {
    return BmpHeaderOnly(30000, 30000);
}
// 100 million pixels, or 300 MB at three bytes each, claimed by 54 bytes. The refusal must
// therefore come from the program's own bound on the pixels.
QByteArray LargeBmp() {
    return BmpHeaderOnly(10000, 10000);
}
QByteArray Nothing() {
    return QByteArray();
}

const StreamCase kStreamCases[] = {
    {"record_and_picture", Record(), RedPng, nullptr, true, true},
    {"no_record_yet", std::nullopt, nullptr, nullptr, false, false},
    {"empty_record", Bytes(), nullptr, nullptr, false, false},
    {"record_of_7_bytes", Prefix(Record(), 7), nullptr, "is cut short (7 of 108 bytes)", false,
     false},
    {"record_of_107_bytes", Prefix(Record(), 107), nullptr, "is cut short (107 of 108 bytes)",
     false, false},
    {"record_longer_than_108_bytes", WithTail(Record(), 40), nullptr, nullptr, true, false},
    {"picture_that_is_no_image", Record(), NoImage, "not a BMP, JPEG, GIF, TIFF or PNG picture",
     true, false},
    {"picture_in_svg", Record(), Svg, "not a BMP, JPEG, GIF, TIFF or PNG picture", true, false},
    {"png_of_30000_by_30000", Record(), HugePng, "30000 × 30000 pixels", true, false},
    // Qt's BMP decoder refuses this header itself; the next is within its bounds, not ours.
    {"bmp_of_30000_by_30000", Record(), HugeBmp, "cannot be shown", true, false},
    {"bmp_of_10000_by_10000", Record(), LargeBmp, "10000 × 10000 pixels", true, false},
    {"picture_stream_empty", Record(), Nothing, nullptr, true, false},
};

class SkinStreams : public HostileSkin, public ::testing::WithParamInterface<StreamCase> {};

// A view reads the streams, draws, and on its destruction writes its look back. The second half
// checks that this writing destroys nothing the view was unable to use.
TEST_P(SkinStreams, TheViewDrawsAndKeepsWhatItCannotUse) {
    const StreamCase& c = GetParam();
    const QString path = PathOf(QStringLiteral("a.skn"));
    CompoundStorage root;
    if (c.record)
        root.streams["CBListA.dat"] = *c.record;
    const QByteArray picture = c.picture ? c.picture() : QByteArray();
    if (c.picture)
        root.streams["CBListA.bmp"] = ToBytes(picture);
    WriteFileBytes(path, Compound(root));

    // A view without a skin shows the built-in look. The rows whose record is not used are
    // compared with it, so the default values need not be repeated here.
    const CCBList defaults("CBListA", nullptr);
    skin.Open(path);
    {
        // The inner scope ends the view's life before the record is read back below. Reading
        // earlier would miss what the view writes when it is destroyed.
        CCBList view("CBListA", &skin);
        view.resize(300, 200);
        // The line about a bad picture, and the picture itself, are there for certain only once
        // the loading has finished, so the checks come after the wait.
        ASSERT_TRUE(WaitForPicture(view));
        if (c.told) {
            ASSERT_EQ(told.size(), 1u) << ToldText().toStdString();
            EXPECT_TRUE(told[0].contains(QString::fromUtf8(c.told))) << told[0].toStdString();
            EXPECT_TRUE(told[0].contains(QStringLiteral("CBListA"))) << told[0].toStdString();
        } else {
            EXPECT_TRUE(told.empty()) << ToldText().toStdString();
        }
        EXPECT_EQ(view.Props().Argb(0), c.lookFromRecord ? kRecordPanel : defaults.Props().Argb(0));
        // The values Record() sets at places 4 to 7, with zeros elsewhere. They show that the
        // parameters came from the stream and not just the colour.
        const std::array<std::int32_t, 12> recordParams{0, 0, 0, 0, 10, 10, 1, 3, 0, 0, 0, 0};
        EXPECT_EQ(view.Props().AllParams(),
                  c.lookFromRecord ? recordParams : defaults.Props().AllParams());
        EXPECT_EQ(!view.Props().Background().isNull(), c.pictureShown);
        view.grab(); // paints with or without a picture
    }                // the view writes its look back

    const Bytes saved = skin.OpenStream("CBListA.dat", false)->Bytes();
    ASSERT_TRUE(skin.Close(true));
    EXPECT_EQ(told.size(), c.told ? 1u : 0u) << ToldText().toStdString();
    // A whole record now; bytes past it, and a picture the view could not use, stay as they were.
    ASSERT_GE(saved.size(), 108u);
    // The 148 bytes of the long record must return unchanged: the first 108 because the look was
    // not altered, the 40 behind them because the view does not drop what it does not know.
    if (c.record && c.record->size() > 108) {
        EXPECT_EQ(saved, *c.record);
    }
    const std::optional<CompoundStorage> now = ReadCompoundFile(FileBytes(path), nullptr);
    ASSERT_TRUE(now.has_value());
    const auto stored = now->streams.find("CBListA.bmp");
    // The stream must equal what was put in, including pictures that were refused and the empty
    // one. Without a picture either no stream or an empty one will do, since opening one may
    // create it.
    if (c.picture) {
        ASSERT_NE(stored, now->streams.end());
        EXPECT_EQ(stored->second, ToBytes(picture));
    } else {
        EXPECT_TRUE(stored == now->streams.end() || stored->second.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Hostile, SkinStreams, ::testing::ValuesIn(kStreamCases), CaseName());

// ---- What the user picks as a picture to import ----------------------------------------------

struct ImportCase {
    // `file` matters beyond finding the picture: its ending asks for the format to store, and the
    // error shown to the user must contain the name.
    const char* name;
    const char* file; // the name the dialog returns, in the scratch folder
    std::function<void(const QString& path)> make;
    const char* error; // what the one error says; nullptr: imported
};

void PrintTo(const ImportCase& c, std::ostream* os) {
    *os << c.name;
}

const ImportCase kImportCases[] = {
    {"png", "blue.png", [](const QString& p) { WriteFileBytes(p, SmallPng(Qt::blue)); }, nullptr},
    {"text_file", "notes.png", [](const QString& p) { WriteFileBytes(p, "plain words\n"); },
     "无法读取：not a picture"},
    {"directory", "folder.png", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); },
     "无法读取：not a regular file"},
    {"named_pipe", "pipe.png",
     [](const QString& p) { ASSERT_EQ(::mkfifo(Native(p).c_str(), 0600), 0); },
     "无法读取：not a regular file"},
    {"link_to_dev_zero", "zero.png",
     [](const QString& p) { ASSERT_EQ(::symlink("/dev/zero", Native(p).c_str()), 0); },
     "无法读取：not a regular file"},
    {"png_of_30000_by_30000", "huge.png",
     [](const QString& p) { WriteFileBytes(p, PngHeaderOnly(30000, 30000)); },
     "30000 × 30000 pixels"},
    // Small as a PNG, 18 MB as the BMP its name asks for: more than a skin stream may hold.
    {"picture_too_large_to_store", "wide.bmp",
     [](const QString& p) {
         // As a BMP this takes 2500 × 2500 × 3 = 18750000 bytes, above the 16777216 of a stream.
         // The format is given to save() explicitly, because the ending .bmp would otherwise
         // decide it; in one colour the PNG stays small.
         QImage image(2500, 2500, QImage::Format_RGB32);
         image.fill(Qt::green);
         ASSERT_TRUE(image.save(p, "png"));
     },
     "无法保存为 BMP：超过 16 MB"},
};

class PictureImports : public HostileSkin, public ::testing::WithParamInterface<ImportCase> {};

// Starts from a skin that already shows a red picture, picks another file through the view's
// command, and checks both what is stored and what is shown.
TEST_P(PictureImports, APictureThatCannotBeUsedReplacesNothing) {
    const ImportCase& c = GetParam();
    const QByteArray old = SmallPng(Qt::red);
    CompoundStorage root;
    root.streams["CBListA.dat"] = Record();
    root.streams["CBListA.bmp"] = ToBytes(old);
    const QString path = PathOf(QStringLiteral("a.skn"));
    WriteFileBytes(path, Compound(root));
    const QString file = PathOf(QString::fromUtf8(c.file));
    c.make(file);
    ASSERT_FALSE(HasFatalFailure());

    skin.Open(path);
    ui::TestAnswers answers;
    CCBList view("CBListA", &skin);
    // The answer must be waiting before the command runs, since the command asks for the file and
    // goes on with what it gets.
    answers.QueueFile(file);
    view.OnCommand(cmd::prop::kImage);
    ASSERT_TRUE(WaitForPicture(view));

    const Bytes stored = skin.OpenStream("CBListA.bmp", false)->Bytes();
    if (c.error) {
        // A refused import is told in an error dialog, as the user has just asked for it. The
        // skin's reporter stays silent, which the last line of the test checks.
        ASSERT_EQ(answers.Errors().size(), 1u);
        const QString text = answers.Errors()[0].text;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.error))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.file))) << text.toStdString();
        EXPECT_EQ(stored, ToBytes(old));
    } else {
        EXPECT_TRUE(answers.Errors().empty());
        // The stored bytes are checked by format and by being different from the old ones, not
        // against the file: the test does not require the import to keep the file's exact
        // encoding.
        EXPECT_EQ(FormatOf(stored), QByteArray("png"));
        EXPECT_NE(stored, ToBytes(old));
    }
    // Whatever happened, the picture the skin holds is shown.
    EXPECT_FALSE(view.Props().Background().isNull());
    EXPECT_TRUE(told.empty()) << ToldText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Hostile, PictureImports, ::testing::ValuesIn(kImportCases), CaseName());

// ---- What a record's font height holds -----------------------------------------------------

struct HeightCase {
    const char* name;
    std::int32_t height;
    int pixels; // the view font's pixel size
};

void PrintTo(const HeightCase& c, std::ostream* os) {
    *os << c.name;
}

// The sign does not matter for the size: -16 gives 16 pixels, and both -1001 and the largest
// positive value end at 1000. Zero gives the default 16. INT_MIN has no positive counterpart in an
// int, so its magnitude cannot be found by plain negation.
const HeightCase kHeightCases[] = {
    {"int_min", INT_MIN, 1000},
    {"minus_21474837", -21474837, 1000},
    {"minus_1001", -1001, 1000},
    {"minus_16", -16, 16},
    {"zero", 0, 16},
    {"plus_21474837", 21474837, 1000},
    {"int_max", INT_MAX, 1000},
};

class FontHeights : public HostileSkin, public ::testing::WithParamInterface<HeightCase> {};

// The bound applies to the font that is drawn, not to the stored number: a height of -1001 is
// shown with 1000 pixels and must still be -1001 in the stream after the view has written its look
// back.
TEST_P(FontHeights, TheViewDrawsAFontItCanHaveAndKeepsTheRecord) {
    const HeightCase& c = GetParam();
    PropertyRecord r;
    r.font = drawn::DefaultLogFont();
    r.font.height = c.height;
    const auto bytes = r.Bytes();
    const Bytes record(bytes.begin(), bytes.end());
    const QString path = PathOf(QStringLiteral("a.skn"));
    WriteFileBytes(path, Compound(SkinWith("CBListA.dat", record)));

    skin.Open(path);
    {
        CCBList view("CBListA", &skin);
        view.resize(300, 200);
        EXPECT_EQ(view.Props().TextFont().pixelSize(), c.pixels);
        EXPECT_EQ(view.Props().BoldTextFont().pixelSize(), c.pixels);
        // Painting makes the view really use the font, which a question about its pixel size alone
        // would not.
        view.grab();
    }
    EXPECT_EQ(skin.OpenStream("CBListA.dat", false)->Bytes(), record);
    EXPECT_TRUE(told.empty()) << ToldText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Hostile, FontHeights, ::testing::ValuesIn(kHeightCases), CaseName());

// ---- What a stream's name holds --------------------------------------------------------------

struct NameCase {
    const char* name;
    std::u16string stream;
    bool fits; // a compound file holds it: 31 UTF-16 units at most, one at least
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

// The limit counts UTF-16 units, not characters or UTF-8 bytes. U+20000 takes two units, so 29
// letters and it make 31, while 30 letters and it are 31 characters but 32 units and too long. The
// 31 Chinese characters take 93 bytes in UTF-8 and still fit.
const NameCase kNameCases[] = {
    {"latin_31", std::u16string(31, u'a'), true},
    {"latin_32", std::u16string(32, u'a'), false},
    {"chinese_31", std::u16string(31, u'风'), true},
    {"chinese_32", std::u16string(32, u'风'), false},
    {"outside_the_bmp_in_31_units", std::u16string(29, u'a') + u"\U00020000", true},
    {"outside_the_bmp_in_32_units", std::u16string(30, u'a') + u"\U00020000", false},
    {"empty", std::u16string(), false},
};

class StreamNames : public HostileSkin, public ::testing::WithParamInterface<NameCase> {};

// Puts the same name to the writer, to the check of the limits, to the reader and to the skin,
// which have to agree on whether it fits.
TEST_P(StreamNames, ANameIsWrittenAndReadBackTheSameOrRefusedOnBothSides) {
    const NameCase& c = GetParam();
    const std::string name = QString::fromStdU16String(c.stream).toStdString();
    // The writer is called directly because a refusal is the expected result in some rows, where
    // the Compound helper would record a failure.
    const std::optional<QByteArray> written = WriteCompoundFile(SkinWith(name, Record()));
    ASSERT_EQ(written.has_value(), c.fits);
    EXPECT_EQ(CompoundLimitsProblem(SkinWith(name, Record())).has_value(), !c.fits);
    if (c.fits) {
        QString error;
        const std::optional<CompoundStorage> read = ReadCompoundFile(*written, &error);
        ASSERT_TRUE(read.has_value()) << error.toStdString();
        EXPECT_EQ(read->streams.at(name), Record());
    }
    // The skin hands out no stream it could not commit.
    skin.Open(PathOf(QStringLiteral("a.skn")));
    // Refusing the name at once means no view can write into a stream that the commit would then
    // have to drop. The skin itself is unharmed by the request and closes successfully.
    EXPECT_EQ(skin.OpenStream(name, false) != nullptr, c.fits);
    EXPECT_TRUE(skin.Close(true));
    EXPECT_TRUE(told.empty()) << ToldText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Hostile, StreamNames, ::testing::ValuesIn(kNameCases), CaseName());

// ---- The limits of reading and of writing agree -----------------------------------------------

// 1024 entries and 62 MB of streams: 1020 small streams of 4095 bytes, each taking 64 small
// sectors, and four large ones that make up the rest. A file cannot hold more tables beside
// its streams than this.
CompoundStorage AtEveryLimit() {
    CompoundStorage root;
    std::uint64_t total = 0;
    for (int k = 0; k < kCompoundEntryLimit - 4; ++k) {
        root.streams["s" + std::to_string(k)] = Bytes(4095, static_cast<std::uint8_t>(k));
        total += 4095;
    }
    const std::uint64_t large = (kCompoundContentLimit - total) / 4;
    for (int k = 0; k < 4; ++k)
        root.streams["large" + std::to_string(k)] = Bytes(large, static_cast<std::uint8_t>(k));
    // Gives the first large stream what the division by four left over, so that the sum meets the
    // limit exactly even if the limit changes. The extra bytes, if there are any, are 1.
    root.streams["large0"].resize(large + (kCompoundContentLimit - total) % 4, 1);
    return root;
}

TEST(CompoundLimits, AFileAtEveryLimitIsWrittenWithinTheFileLimitAndReadsBack) {
    CompoundStorage root = AtEveryLimit();
    // The limits themselves are allowed: 1024 streams and exactly 62 MB must pass, and the file
    // with its tables must still be one that the limit on the file's size accepts.
    ASSERT_FALSE(CompoundLimitsProblem(root).has_value());
    {
        const std::optional<QByteArray> bytes = WriteCompoundFile(root);
        ASSERT_TRUE(bytes.has_value());
        EXPECT_LE(static_cast<std::uint64_t>(bytes->size()), platform::kSkinFileLimit);
        QString error;
        const std::optional<CompoundStorage> read = ReadCompoundFile(*bytes, &error);
        ASSERT_TRUE(read.has_value()) << error.toStdString();
        EXPECT_EQ(read->streams, root.streams);
    }
    // One byte more, and neither side takes it.
    root.streams["large1"].push_back(0);
    const std::optional<QString> problem = CompoundLimitsProblem(root);
    ASSERT_TRUE(problem.has_value());
    EXPECT_EQ(*problem, QStringLiteral("its streams come to more than 62 MB"));
    const std::optional<QByteArray> bytes = WriteCompoundFile(root);
    // The writer does not enforce the limit on the content, unlike that on names: it produces the
    // file, and the reader refuses it. Code that saves a skin has to ask CompoundLimitsProblem
    // first.
    ASSERT_TRUE(bytes.has_value());
    QString error;
    EXPECT_FALSE(ReadCompoundFile(*bytes, &error).has_value());
    // Both sides must use the same words, so that a refusal at the commit and one at the next
    // start read alike.
    EXPECT_EQ(error, *problem);
}

} // namespace
