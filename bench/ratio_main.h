#pragma once

// Runs the registered benchmarks, then prints, from the times of this one run:
// - for every pair "<Name>/baseline" and "<Name>/fast": how many times faster the fast form is;
// - for every pair "<Name>/measured" and "<Name>/reference": how many times the reference the
//   measured operation costs;
// - for every pair "<Name>/large" and "<Name>/small" whose runs carry an "entries" counter: the
//   cost per entry of each, and the ratio of the large one's to the small one's.
int RunBenchmarksWithRatios(int argc, char** argv);
