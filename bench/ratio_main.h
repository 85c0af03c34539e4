#pragma once

// Runs the registered benchmarks, then prints for every pair named "<Name>/baseline" and
// "<Name>/fast" how many times faster the fast form is, and for every pair "<Name>/measured"
// and "<Name>/reference" how many times the reference the measured operation costs: the ratio
// of the two times in this run.
int RunBenchmarksWithRatios(int argc, char** argv);
