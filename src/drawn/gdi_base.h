#pragma once

// The drawing resources of a drawn view: the two drawing fonts, eight colour slots and an
// optional background picture.

#include <QFont>
#include <QImage>
#include <QRgb>

#include <array>

class CGDIBase {
public:
    static constexpr int kColors = 8;

    // Opaque black in every slot, "宋体" 12 points for both fonts, no picture.
    CGDIBase();
    virtual ~CGDIBase() = default;
    CGDIBase(const CGDIBase&) = delete;
    CGDIBase& operator=(const CGDIBase&) = delete;

    QFont textFont;
    QFont boldTextFont;
    std::array<QRgb, kColors> colors{};
    QImage background; // null: no picture
};
