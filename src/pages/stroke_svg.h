#pragma once

// The stroke-order pictures of one character: an animation that writes it stroke by stroke
// (CSS animation only, no script) and a row of numbered steps, each the strokes so far with
// the newest one marked. Colours come from the classes "bsGhost" (its fill the strokes still
// to write, its colour the ink of the pen and of the strokes written), "bsDone", "bsNew",
// "bsCell", "bsGuide" and "bsNum".

#include "data/stroke_table.h"
#include "pages/svg_tree.h"

#include <string>
#include <vector>

namespace strokes {

// The box of the data: 1024 units, y up from -124; drawn with y down from the top.
inline constexpr int kBox = 1024;
inline constexpr int kBoxTop = 900;

// When the pen draws each stroke of the animation, in milliseconds from its start.
struct StrokeTiming {
    int delayMs = 0;
    int durationMs = 0;
};
std::vector<StrokeTiming> Timings(const CharStrokes& strokes);

// The animation, `px` CSS pixels square: in a group of class "bsGhost", for each stroke its
// outline, whose fill animation is delayed to the end of its pen, and the pen, of class
// "bsInk", along its median with its own duration and delay; the later strokes first.
SvgElement AnimationPicture(const CharStrokes& strokes, int px);

// One numbered cell per stroke, `columns` a row, each `cellPx` CSS pixels square, drawn from
// the outlines it holds as <defs> with the ids idPrefix + "s" + stroke number (from 0). (The
// animation's outlines cannot serve: the references would copy their fill animation.)
SvgElement StepsPicture(const CharStrokes& strokes, const std::string& idPrefix, int columns,
                        int cellPx);

// The colours of the classes for a picture printed on its own: dark strokes on white, the new
// one red. (The word page takes its colours from its style sheets.)
SvgElement PrintStyle();

} // namespace strokes
