#include "pages/stroke_svg.h"

#include <algorithm>
#include <cmath>

namespace strokes {

namespace {

// The pen is wider than any stroke; the outline clips it to the stroke's shape.
constexpr int kPenWidth = 150;
constexpr int kStartMs = 300;
constexpr int kPauseMs = 150;
// Cells of the steps are this many units apart; the numbers stand in their top left corner.
constexpr int kCellGap = 128;

std::string Number(long value) {
    return std::to_string(value);
}

std::string Href(const std::string& idPrefix, int i) {
    return "#" + idPrefix + "s" + Number(i);
}

// The data's y-up box drawn with y down, the box's top at the picture's top.
const std::string& FlipTransform() {
    static const std::string flip = "matrix(1 0 0 -1 0 " + Number(kBoxTop) + ")";
    return flip;
}

int DurationOf(const Stroke& stroke) {
    return 250 + static_cast<int>(std::lround(stroke.MedianLength() * 0.6));
}

SvgElement& Use(SvgElement& parent, const std::string& idPrefix, int i, const char* cls) {
    return parent.Add("use").Set("href", Href(idPrefix, i)).Set("class", cls);
}

} // namespace

std::vector<StrokeTiming> Timings(const CharStrokes& strokes) {
    std::vector<StrokeTiming> out;
    out.reserve(strokes.size());
    int delay = kStartMs;
    for (const Stroke& stroke : strokes) {
        out.push_back({delay, DurationOf(stroke)});
        delay += out.back().durationMs + kPauseMs;
    }
    return out;
}

SvgElement OutlineDefs(const CharStrokes& strokes, const std::string& idPrefix) {
    SvgElement defs;
    defs.tag = "defs";
    for (size_t i = 0; i < strokes.size(); ++i)
        defs.Add("path")
            .Set("id", idPrefix + "s" + Number(static_cast<long>(i)))
            .Set("d", strokes[i].OutlinePath());
    return defs;
}

// Every element and every byte costs the browser time at each update, so the outlines are
// written once: drawn as the strokes still to write, referenced by the pens' clip paths and
// by the steps. They take their colour from the group, so that each reference colours its
// own copy.
SvgElement AnimationPicture(const CharStrokes& strokes, const std::string& idPrefix, int px) {
    SvgElement svg;
    svg.tag = "svg";
    svg.Set("class", "bsAnim")
        .Set("viewBox", "0 0 " + Number(kBox) + " " + Number(kBox))
        .Set("width", Number(px))
        .Set("height", Number(px));
    const int n = static_cast<int>(strokes.size());
    SvgElement& clips = svg.Add("defs");
    for (int i = 0; i < n; ++i)
        clips.Add("clipPath")
            .Set("id", idPrefix + "c" + Number(i))
            .Add("use")
            .Set("href", Href(idPrefix, i));
    SvgElement& box = svg.Add("g").Set("class", "bsGhost").Set("transform", FlipTransform());
    for (int i = 0; i < n; ++i)
        box.Add("path")
            .Set("id", idPrefix + "s" + Number(i))
            .Set("d", strokes[static_cast<size_t>(i)].OutlinePath());
    const std::vector<StrokeTiming> timings = Timings(strokes);
    for (int i = 0; i < n; ++i) {
        const Stroke& stroke = strokes[static_cast<size_t>(i)];
        // The dash starts wholly before the line, its round cap too, and slides along it.
        const long length = std::lround(std::ceil(stroke.MedianLength())) + 1;
        const StrokeTiming& t = timings[static_cast<size_t>(i)];
        box.Add("path")
            .Set("class", "bsInk")
            .Set("clip-path", "url(#" + idPrefix + "c" + Number(i) + ")")
            .Set("d", stroke.MedianPath())
            .Set("style",
                 "stroke-dasharray:" + Number(length) + " " + Number(length + 2 * kPenWidth) +
                     ";stroke-dashoffset:" + Number(length + kPenWidth) + ";animation-duration:" +
                     Number(t.durationMs) + "ms;animation-delay:" + Number(t.delayMs) + "ms");
    }
    return svg;
}

SvgElement StepsPicture(const CharStrokes& strokes, const std::string& idPrefix, int columns,
                        int cellPx, bool ownDefs) {
    const int n = static_cast<int>(strokes.size());
    const int across = std::max(1, std::min(n, columns));
    const int rows = std::max(1, (n + across - 1) / across);
    const int pitch = kBox + kCellGap;
    const int width = across * pitch - kCellGap;
    const int height = rows * pitch - kCellGap;
    SvgElement svg;
    svg.tag = "svg";
    svg.Set("class", "bsSteps")
        .Set("viewBox", "0 0 " + Number(width) + " " + Number(height))
        .Set("width", Number(static_cast<long>(width) * cellPx / kBox))
        .Set("height", Number(static_cast<long>(height) * cellPx / kBox));
    if (ownDefs)
        svg.children.push_back(OutlineDefs(strokes, idPrefix));
    // The frames and the guide lines of all cells, each one path.
    std::string frames, guides;
    for (int step = 0; step < n; ++step) {
        const std::string x = Number(step % across * pitch);
        const std::string y = Number(step / across * pitch);
        frames += "M" + x + " " + y + "m8 8h1008v1008h-1008z";
        guides += "M" + x + " " + y + "m0 512h1024m-512 -512v1024";
    }
    svg.Add("path").Set("class", "bsCell").Set("d", frames);
    svg.Add("path").Set("class", "bsGuide").Set("d", guides);
    for (int step = 0; step < n; ++step) {
        const int x = step % across * pitch;
        const int y = step / across * pitch;
        SvgElement& cell = svg.Add("g").Set("transform", "matrix(1 0 0 -1 " + Number(x) + " " +
                                                             Number(y + kBoxTop) + ")");
        for (int i = 0; i <= step; ++i)
            Use(cell, idPrefix, i, i == step ? "bsNew" : "bsDone");
        svg.Add("text")
            .Set("class", "bsNum")
            .Set("x", Number(x + 48))
            .Set("y", Number(y + 250))
            .text = Number(step + 1);
    }
    return svg;
}

SvgElement PrintStyle() {
    SvgElement style;
    style.tag = "style";
    style.text = ".bsDone{fill:#222}.bsNew{fill:#d32f2f}"
                 ".bsCell{fill:#fff;stroke:#999;stroke-width:16}"
                 ".bsGuide{fill:none;stroke:#ccc;stroke-width:8;stroke-dasharray:32 24}"
                 ".bsNum{fill:#666;font:280px sans-serif}";
    return style;
}

} // namespace strokes
