#pragma once

// The look of a drawn view as one value: the view font as the record keeps it and its bold
// twin, the two drawing fonts made from them, eight colour slots, the flags word, twelve frame
// parameters, the face name of the font last set and the background picture. Its methods keep
// the fonts in step with each other and every colour opaque; the record goes in and out whole.

#include "data/cstr.h"
#include "practice/property_record.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRgb>

#include <array>
#include <cstdint>

namespace drawn {
// The view font before any record is read: 宋体, 16 pixels (12 points), regular.
LogFontA DefaultLogFont();
} // namespace drawn

class CGDIData {
public:
    static constexpr int kColors = PropertyRecord::kColors;
    static constexpr int kParams = PropertyRecord::kParams;
    using Colors = std::array<QRgb, kColors>;
    using Params = std::array<std::int32_t, kParams>;

    // Frame parameters used in drawing.
    static constexpr int kCornerWidth = 4;
    static constexpr int kCornerHeight = 5;
    static constexpr int kBorderWidth = 6;
    static constexpr int kShadowOffset = 7;

    // The view's own colours (made opaque), 宋体 12 points for both drawing fonts, no picture.
    explicit CGDIData(const Colors& defaultColors);

    // Font, colours, flags and parameters from a record; the picture stays.
    void Apply(const PropertyRecord& record);
    // The record of the current look; each parameter keeps its low byte.
    PropertyRecord Record() const;

    // The view font and its bold twin; the drawing fonts follow.
    void SetFont(const LogFontA& logfont);
    const LogFontA& LogFont() const { return hFont_; }
    const LogFontA& BoldLogFont() const { return hBoldFont_; }
    const QFont& TextFont() const { return textFont_; }
    const QFont& BoldTextFont() const { return boldTextFont_; }
    const CStr& FaceName() const { return faceName_; }

    // Slots outside 0..7 are ignored.
    void SetColor(int slot, QRgb argb);
    QRgb Argb(int slot) const { return colors_[static_cast<size_t>(slot)]; }
    QColor Color(int slot) const { return QColor::fromRgba(Argb(slot)); }
    // The slot as a Windows COLORREF (no alpha).
    std::uint32_t ColorRef(int slot) const { return ColorRefOf(Argb(slot)); }
    const Colors& AllColors() const { return colors_; }

    std::uint32_t Flags() const { return flags_; }
    bool PictureOn() const { return flags_ & PropertyRecord::kBackgroundPictureOn; }
    void SetPictureOn(bool on);

    std::int32_t Param(int i) const { return params_[static_cast<size_t>(i)]; }
    void SetParam(int i, std::int32_t value) { params_[static_cast<size_t>(i)] = value; }
    const Params& AllParams() const { return params_; }

    // Null: no picture.
    const QImage& Background() const { return background_; }
    void SetBackground(const QImage& image) { background_ = image; }

private:
    QFont textFont_;
    QFont boldTextFont_;
    Colors colors_{};
    QImage background_;
    LogFontA hFont_;
    LogFontA hBoldFont_;
    std::uint32_t flags_ = 0;
    Params params_{};
    CStr faceName_;
};
