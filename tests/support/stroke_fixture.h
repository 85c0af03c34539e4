#pragma once

// Stroke files written by tests: the layout of BiShun.DAT, from strokes given here, so that a
// test can damage exactly one part of it.

#include "data/stroke_table.h"

#include <string>
#include <utility>
#include <vector>

// A simple stroke: a triangle whose corners start at (x, y), and a two-point median.
Stroke TriangleStroke(int x, int y);
// n such strokes, each a little further right.
CharStrokes SampleStrokes(int n);

// One record's bytes, as the file stores it.
std::string StrokeRecordBytes(const CharStrokes& strokes);

// The bytes of a stroke file holding these characters (UTF-8) in the order given, with the
// stroke counts of their strokes; `notice` stands in the header.
std::string StrokeFileBytes(const std::vector<std::pair<std::string, CharStrokes>>& chars,
                            const std::string& notice = "test strokes");
