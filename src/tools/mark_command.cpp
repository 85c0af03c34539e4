#include "tools/commands.h"

#include "data/startup_check.h"
#include "data/word_table.h"
#include "platform/bounded_file.h"
#include "rules/table_word_marker.h"
#include "rules/text_file_codec.h"
#include "tools/table_need.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// Prints the runs of marked characters "标记" gives a text file: start and length in
// characters, the colour, the run's text (UTF-8). Unmarked text is not listed.
int RunMark(const ToolArgs& args) {
    if (args.empty() || args.size() > 2) {
        std::fputs("usage: quorin-tool mark FILE [DATA-ROOT]\n", stderr);
        return 2;
    }
    UseDataRootArgument(args, 1);
    // The text is read as the reading view reads it, a regular file, within the text limit (the
    // view takes less: what it can lay out with the window answering).
    platform::FileFault fault = platform::FileFault::None;
    const std::optional<std::string> bytes =
        platform::ReadBoundedFile(args[0], platform::kTextFileLimit, &fault);
    if (!bytes) {
        std::fprintf(stderr, "quorin-tool: cannot open %s: %s\n", args[0].c_str(),
                     platform::FileFaultText(fault));
        return 1;
    }
    const QString text =
        DecodeTextFile(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()))).text;
    if (const int code = CheckDataFiles(DataNeed::Links))
        return code;
    const CWordTable table;
    if (const int code = NeedEntries(table))
        return code;
    const std::vector<MarkRun> runs = CTableWordMarker(table).Mark(text);

    // Runs count UTF-16 units; characters beyond the BMP take two of them.
    std::vector<int> characterAt(static_cast<size_t>(text.size()) + 1, 0);
    for (qsizetype p = 0; p < text.size(); ++p)
        characterAt[static_cast<size_t>(p) + 1] =
            characterAt[static_cast<size_t>(p)] + (text[p].isLowSurrogate() ? 0 : 1);
    for (const MarkRun& run : runs) {
        const int start = characterAt[static_cast<size_t>(run.start)];
        const int length = characterAt[static_cast<size_t>(run.start + run.length)] - start;
        std::printf("%d %d %s %s\n", start, length,
                    run.colour == MarkColour::Blue ? "blue" : "green",
                    text.mid(run.start, run.length).toUtf8().constData());
    }
    return 0;
}
