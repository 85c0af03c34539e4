#pragma once

#include <string>

// A data root holding a full-size table (7476 entries) for the benchmarks: the bundled data
// when it is there, otherwise a synthetic table of the same size written to a temporary folder.
// Points QUORIN_DATA_ROOT at it and returns the folder.
std::string UseBenchmarkTable();
