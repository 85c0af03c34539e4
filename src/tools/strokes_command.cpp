#include "tools/commands.h"

#include "data/stroke_table.h"
#include "pages/stroke_svg.h"

#include <cstdio>

namespace {

constexpr int kColumns = 8;
constexpr int kCellPx = 96;

} // namespace

// Writes the numbered steps of one character as an SVG file to standard output, for
// worksheets, and says its stroke count on standard error, so that the output redirected to
// a file is the picture alone.
int RunStrokes(const ToolArgs& args) {
    if (args.empty() || args.size() > 2) {
        std::fputs("usage: quorin-tool strokes CHARACTER [DATA-ROOT]\n", stderr);
        return 2;
    }
    const CStr c = CStr::FromUtf8(args[0]);
    if (c.Length() != 2 || c.Byte(0) < 0x81) {
        std::fprintf(stderr, "quorin-tool: %s is not one Chinese character of GBK\n",
                     args[0].c_str());
        return 2;
    }
    UseDataRootArgument(args, 1);
    StrokeTable table;
    if (!table.Load()) {
        std::fprintf(stderr, "quorin-tool: no usable %s in the data root\n", datafile::kStrokes);
        return 1;
    }
    const std::optional<CharStrokes> strokes = table.Find(c);
    if (!strokes) {
        std::fprintf(stderr, "quorin-tool: %s %s\n", args[0].c_str(),
                     table.StrokeCountOf(c) > 0 ? "has a damaged stroke record"
                                                : "is not in the stroke file");
        return 1;
    }
    SvgElement svg = strokes::StepsPicture(*strokes, "bs", kColumns, kCellPx);
    SvgElement title;
    title.tag = "title";
    title.text = args[0] + ": " + std::to_string(strokes->size()) + " strokes";
    svg.children.insert(svg.children.begin(), {std::move(title), strokes::PrintStyle()});
    std::fputs(SvgFileText(svg).c_str(), stdout);
    std::fprintf(stderr, "%s: %zu strokes\n", args[0].c_str(), strokes->size());
    return 0;
}
