#include "tools/commands.h"

#include "data/startup_check.h"
#include "data/word_table.h"
#include "rules/table_word_marker.h"
#include "rules/text_file_codec.h"

#include <QFile>

#include <cstdio>
#include <vector>

// Prints the runs of marked characters "标记" gives a text file: start and length in
// characters, the colour, the run's text (UTF-8). Unmarked text is not listed.
int RunMark(const ToolArgs& args) {
    if (args.empty() || args.size() > 2) {
        std::fputs("usage: quorin-tool mark FILE [DATA-ROOT]\n", stderr);
        return 2;
    }
    UseDataRootArgument(args, 1);
    QFile file(QString::fromStdString(args[0]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "quorin-tool: cannot open %s: %s\n", args[0].c_str(),
                     file.errorString().toLocal8Bit().constData());
        return 1;
    }
    const QString text = DecodeTextFile(file.readAll()).text;
    if (const int code = CheckDataFiles(DataNeed::Links))
        return code;
    const CWordTable table;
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
