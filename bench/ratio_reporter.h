#pragma once

// Runs the registered benchmarks and prints how many times slower the baseline is than the
// measured form, from the real times of this one run.
int RunWithRatio(int argc, char** argv, const char* baseline, const char* measured);
