#pragma once

// A property a fuzz target checks. When it does not hold, the target says which and aborts,
// so that libFuzzer keeps the input as a crash.

namespace fuzz {

void Require(bool holds, const char* what);

} // namespace fuzz
