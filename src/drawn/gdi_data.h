#pragma once

// The persisted properties of a drawn view over its drawing resources: the view font (as the
// record keeps it) and its bold twin, the flags word, twelve frame parameters and the face
// name of the font last set. N is the number of colour slots the record and the Prop menu
// carry.

#include "data/cstr.h"
#include "drawn/gdi_base.h"
#include "practice/property_record.h"

#include <array>
#include <cstdint>

namespace drawn {
// The view font before any record is read: 宋体, 16 pixels (12 points), regular.
LogFontA DefaultLogFont();
} // namespace drawn

template <int N> class CGDIData : public CGDIBase {
public:
    static_assert(N == PropertyRecord::kColors, "the property record holds eight colours");

    // Frame parameters used in drawing.
    static constexpr int kCornerWidth = 4;
    static constexpr int kCornerHeight = 5;
    static constexpr int kBorderWidth = 6;
    static constexpr int kShadowOffset = 7;

    CGDIData() : hFont(drawn::DefaultLogFont()), hBoldFont(drawn::DefaultLogFont()) {
        hBoldFont.weight = 700;
        // Frame parameters for a view whose skin has no record yet.
        params[kCornerWidth] = 16;
        params[kCornerHeight] = 16;
        params[kBorderWidth] = 2;
        params[kShadowOffset] = 4;
    }

    virtual void Refresh(bool redraw) = 0;
    virtual void SetFont(const LogFontA& logfont) = 0;

    LogFontA hFont;
    LogFontA hBoldFont;
    std::uint32_t flags = 0;
    std::array<std::int32_t, PropertyRecord::kParams> params{};
    CStr faceName;
};
