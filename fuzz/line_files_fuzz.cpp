// The line loaders: the four line files, with the records and class codes they go with and the
// practice files, from the input; read as the word lists and the record view read them.
#include "fuzz_parts.h"
#include "require.h"
#include "scratch_root.h"

#include "data/fixed_array.h"
#include "data/kind_name.h"
#include "data/line_file.h"
#include "data/practice_table.h"
#include "data/word_record.h"

#include <string>
#include <vector>

namespace {

using fuzz::Require;

const char* const kLineFiles[] = {datafile::kExplanations, datafile::kPinyin,
                                  datafile::kCharGlosses, datafile::kEnglish};

// Reads a line file as every loader does and checks what a line can be.
void CheckLines(const std::string& path, std::string_view bytes) {
    CStrList lines;
    Require(lines.Init(0, CWordTable::kEntries) == 0, "room for the lines");
    Require(ReadLinesInto(path, lines, CWordTable::kEntries), "a regular line file opens");
    size_t total = 0;
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string_view line = lines.At(i).View();
        Require(line.find('\n') == std::string_view::npos, "a line holds no line feed");
        Require(line.find('\0') == std::string_view::npos, "a line holds no zero byte");
        total += line.size();
    }
    Require(total <= bytes.size(), "the lines hold no more than the file");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> parts = fuzz::SplitParts(data, size, 8);
    const fuzz::ScratchRoot& root = fuzz::ScratchRoot::Get();
    for (size_t f = 0; f < 4; ++f)
        root.Write(kLineFiles[f], parts[f]);
    root.Write(datafile::kLinks, parts[4]);
    root.Write(datafile::kClassCodes, parts[5]);
    root.Write("CWSKIM.INI", parts[6]);
    root.Write("CWSKIM.IN2", parts[7]);

    for (size_t f = 0; f < 4; ++f)
        CheckLines(root.File(kLineFiles[f]), parts[f]);

    CPracticeTable table;
    for (const ExtraKind kind : kAllExtraKinds)
        Require(table.LoadExtra(kind), "regular data files load");
    table.LoadPracticeFilesFrom(root.File("CWSKIM.INI"), root.File("CWSKIM.IN2"));
    const CKindName names;
    CWordRecordBuilder builder(table);
    for (int i = 0; i < 24; ++i) {
        const DetailRow row = DetailRowOf(table, names, i);
        for (const CStr& cell : row)
            Require(cell.Length() <= kCellTextLimit, "a cell holds at most 511 bytes");
        FormatWordRecord(builder.BuildWordRecord(row));
    }
    return 0;
}
