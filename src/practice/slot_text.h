#pragma once

#include "data/cstr.h"
#include "data/practice_table.h"

// The GBK text of an exercise slot: "" when empty; the head followed by "？" while it waits,
// "√" when stopped at a hidden word, "⊥" at a dead end, or by its second character and two
// blanks once completed.
CStr SlotText(const PracticeSlot& slot);
