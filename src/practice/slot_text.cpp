/*
 * Turns a slot into text: its head character, then a mark or the second character, as the link
 * decides.
 */
#include "practice/slot_text.h"

#include "practice/skim_practice.h"

CStr SlotText(const PracticeSlot& slot) {
    if (slot.key == 0)
        return CStr();
    CStr text = KeyChar(slot.key);
    switch (slot.link) {
    case CSkimPractice::kPending:
        return text.Append(CStr::FromUtf8("？"));
    case CSkimPractice::kStopped:
        return text.Append(CStr::FromUtf8("√"));
    case CSkimPractice::kDeadEnd:
        return text.Append(CStr::FromUtf8("⊥"));
    // Any link other than the three codes is taken as a character key.
    default:
        return text.Append(KeyChar(slot.link)).Append("  ");
    }
}
