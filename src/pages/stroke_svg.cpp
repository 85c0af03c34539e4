#include "pages/stroke_svg.h"

#include <algorithm>
#include <cmath>

namespace strokes {

namespace {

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

// The outlines as <defs> of paths with the ids idPrefix + "s" + stroke number.
SvgElement OutlineDefs(const CharStrokes& strokes, const std::string& idPrefix) {
    SvgElement defs;
    defs.tag = "defs";
    for (size_t i = 0; i < strokes.size(); ++i)
        defs.Add("path")
            .Set("id", idPrefix + "s" + Number(static_cast<long>(i)))
            .Set("d", strokes[i].OutlinePath());
    return defs;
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

// Every element costs the browser time at each update, so each stroke is two paths and no
// more: its outline, drawn as the stroke still to write until its pen has passed and then in
// the ink (the colour of the group), and the pen, a line along the median whose dash slides
// along it. The pen is narrower than the stroke and unclipped: a clip path a stroke doubled
// the browser's work, and the outline takes the stroke's true shape when its pen ends.
// Later strokes come first, under the earlier ones, so that an outline still to write never
// covers a stroke already written where the two cross.
SvgElement AnimationPicture(const CharStrokes& strokes, int px) {
    SvgElement svg;
    svg.tag = "svg";
    svg.Set("class", "bsAnim")
        .Set("viewBox", "0 0 " + Number(kBox) + " " + Number(kBox))
        .Set("width", Number(px))
        .Set("height", Number(px));
    SvgElement& box = svg.Add("g").Set("class", "bsGhost").Set("transform", FlipTransform());
    const std::vector<StrokeTiming> timings = Timings(strokes);
    for (size_t i = strokes.size(); i-- > 0;) {
        const StrokeTiming& t = timings[i];
        box.Add("path")
            .Set("d", strokes[i].OutlinePath())
            .Set("style", "animation-delay:" + Number(t.delayMs + t.durationMs) + "ms");
        // A path length of 1 lets the style sheet give every pen the same dash.
        box.Add("path")
            .Set("class", "bsInk")
            .Set("pathLength", "1")
            .Set("d", strokes[i].MedianPath())
            .Set("style", "animation-duration:" + Number(t.durationMs) +
                              "ms;animation-delay:" + Number(t.delayMs) + "ms");
    }
    return svg;
}

SvgElement StepsPicture(const CharStrokes& strokes, const std::string& idPrefix, int columns,
                        int cellPx) {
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
