#pragma once

// The stroke-order pictures of one character: an animation that writes it stroke by stroke
// (CSS animation only, no script) and a row of numbered steps, each the strokes so far with
// the newest one marked. Colours come from the classes "bsGhost" (strokes still to write),
// "bsInk" (the pen), "bsDone", "bsNew", "bsCell", "bsGuide" and "bsNum".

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

// The outlines as <defs> of paths with the ids idPrefix + "s" + stroke number (from 0).
SvgElement OutlineDefs(const CharStrokes& strokes, const std::string& idPrefix);

// The animation, `px` CSS pixels square. It draws the outlines with the same ids as
// OutlineDefs, in a group of class "bsGhost", and clips the pen of stroke i to its outline by
// the clip path idPrefix + "c" + i.
SvgElement AnimationPicture(const CharStrokes& strokes, const std::string& idPrefix, int px);

// One numbered cell per stroke, `columns` a row, each `cellPx` CSS pixels square. With
// `ownDefs` it holds the outlines itself (a file of its own); otherwise it draws those of the
// animation with the same prefix on the same page.
SvgElement StepsPicture(const CharStrokes& strokes, const std::string& idPrefix, int columns,
                        int cellPx, bool ownDefs);

// The colours of the classes for a picture printed on its own: dark strokes on white, the new
// one red. (The word page takes its colours from its style sheets.)
SvgElement PrintStyle();

} // namespace strokes
