/*
 * Turns words into flash-card lines of UTF-8 text. EntriesOfWords maps GBK words to table entries,
 * ExportFormatOf picks the format from the file name, and ExportText writes the fields of each
 * entry, escaped as the format needs. They share no state: entries and format are handed in.
 */
#include "rules/word_export.h"

#include "platform/gbk.h"
#include "rules/word_search.h"

#include <unordered_map>
#include <unordered_set>

namespace {

// A tab or a line break would split the field: TSV has no quoting, so they become blanks.
std::string TsvField(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\r' || c == '\n')
            c = ' ';
    return text;
}

// Quotes only a field with a comma, a quote or a line break in it, and doubles the quotes inside:
// a"b becomes "a""b".
std::string CsvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string Utf8(const CStr& gbk) {
    return platform::GbkToUtf8(gbk.View());
}

} // namespace

ExportFormat ExportFormatOf(std::string_view fileName) {
    // A shorter name cannot end in ".csv", and the subtraction below would wrap around and make
    // substr throw.
    if (fileName.size() < 4)
        return ExportFormat::kTsv;
    std::string suffix(fileName.substr(fileName.size() - 4));
    // Lowers ASCII letters only, whatever the locale: "Deck.CSV" gives ".csv".
    for (char& c : suffix)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    return suffix == ".csv" ? ExportFormat::kCsv : ExportFormat::kTsv;
}

std::vector<int> EntriesOfWords(const CWordTable& table, const std::vector<CStr>& words) {
    std::unordered_map<std::string, int> entryOf;
    for (int i = table.Count() - 1; i >= 0; --i)
        entryOf[std::string(table.WordText(i).View())] = i; // the first entry wins
    std::vector<int> entries;
    std::unordered_set<int> taken;
    for (const CStr& word : words) {
        const auto found = entryOf.find(std::string(word.Mid(0, 4).View()));
        // The empty test keeps an empty text from matching an entry whose word is empty. insert
        // fails for an entry already taken, so a repeated word keeps its first place.
        if (found != entryOf.end() && !word.IsEmpty() && taken.insert(found->second).second)
            entries.push_back(found->second);
    }
    return entries;
}

std::string ExportText(const CWordTable& table, const CKindName& names,
                       const std::vector<int>& entries, ExportFormat format) {
    const bool csv = format == ExportFormat::kCsv;
    std::string text;
    for (int i : entries) {
        const int major = table.MajorOf(i);
        CStr category = names.MajorName(major);
        const CStr& minor = names.MinorName(major, table.MinorOf(i));
        // Without a minor name the category is the major name alone, with no slash after it.
        if (!minor.IsEmpty())
            category = CStr::Concat(CStr::Concat(category, "/"), minor);
        // The order here is the column order of the file. An empty field is still written, so the
        // columns stay in place.
        const std::string fields[] = {
            Utf8(table.WordText(i)),
            Utf8(ShownPinyin(table, i)),
            Utf8(table.Explanation(i)),
            Utf8(table.English(i)),
            Utf8(category),
            table.IsVirtual(i) ? kVirtualKind : kWordKind,
        };
        bool first = true;
        for (const std::string& field : fields) {
            if (!first)
                text += csv ? ',' : '\t';
            first = false;
            text += csv ? CsvField(field) : TsvField(field);
        }
        text += csv ? "\r\n" : "\n";
    }
    return text;
}
