#pragma once

#include "data/token_list.h"

// The built-in names that the classification codes index: categories, word-formation
// patterns, parts of speech and semantic patterns. Every view that shows classified words
// owns a copy.
class CKindName {
public:
    static constexpr int kSlots = 24;

    CKindName();
    virtual ~CKindName() = default;

    CTokenList majorNames;
    CTokenList formationNames;
    CTokenList posNames;
    CTokenList semanticNames;
    CTokenList minorNames[kSlots];
    CTokenList minorPosNames[kSlots];

    // Bounds-checked look-ups: the empty text for an index outside the lists, so that a
    // damaged class code shows blank instead of reading past a list.
    const CStr& MajorName(int major) const { return majorNames.Item(major); }
    const CStr& MinorName(int major, int minor) const;
    const CStr& MinorPosName(int major, int minor) const;
    const CStr& FormationName(int formation) const { return formationNames.Item(formation); }
    const CStr& SemanticName(int semantic) const { return semanticNames.Item(semantic); }
    const CStr& PosName(int pos) const { return posNames.Item(pos); }
};
