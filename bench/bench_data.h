#pragma once

// The data root a benchmark runs on: the bundled one when present, else a generated table of
// 7476 entries with chains, cycles and shared endings like a real one.

#include <memory>

class FixtureRoot;

// Points the data layer at a full-size table for the lifetime of the returned object.
std::unique_ptr<FixtureRoot> UseFullSizeTable();
