#pragma once

// Draws the items of a drawn view's Prop menu: the font item with a sample of the view font
// and its face name, the picture item with a hatched swatch, each colour item with a swatch
// of its slot. The menu keeps Qt's behaviour (keyboard, hover, accessibility); only the
// items' size and look are ours.

#include <QProxyStyle>

class CGDIDraw;

class PropMenuStyle : public QProxyStyle {
public:
    explicit PropMenuStyle(CGDIDraw& view);

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

    // The height of an ordinary item; the font item is twice as high, every item 6 times wide.
    static int ItemHeight(const QWidget* menu);
    // What an item shows after its sample: "图片(背景)", "颜色" + the slot's name.
    static QString ItemLabel(int id);

private:
    CGDIDraw& view_;
};
