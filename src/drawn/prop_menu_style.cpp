/*
 * Measures and paints the entries of the Prop menu in place of the base style. Qt asks
 * sizeFromContents for each entry's size when it lays the menu out and calls drawControl to paint
 * it; whatever is not a menu item goes on to QProxyStyle. Font, face name and colours are read
 * from the view's properties at paint time, so there is no copy here to keep up to date.
 */
#include "drawn/prop_menu_style.h"

#include "commands/command_table.h"
#include "drawn/font_record.h"
#include "drawn/gdi_draw.h"
#include "drawn/text_paint.h"
#include "platform/qtcore/gbk_text.h"

#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace {

constexpr qreal kSampleLimit = 35; // points

// Indexed by colour slot. An empty name leaves the bare label "颜色", as for slot 2.
const char* const kSlotNames[8] = {"(背景)", "(边框)", "", "", "(文字)", "(文字)", "", ""};

// The style option does not carry the action, so it is looked up by the centre of the item's
// rectangle. The result is 0 when the widget is no QMenu or no action lies there.
int IdAt(const QWidget* widget, const QRect& rect) {
    const auto* menu = qobject_cast<const QMenu*>(widget);
    const QAction* action = menu ? menu->actionAt(rect.center()) : nullptr;
    return action ? action->data().toInt() : 0;
}

} // namespace

PropMenuStyle::PropMenuStyle(CGDIDraw& view) : view_(view) {}

// A text height of 16 gives 22; one of 12 would give 18 and is raised to 19.
int PropMenuStyle::ItemHeight(const QWidget* menu) {
    const int text = menu ? QFontMetrics(menu->font()).height() : 16;
    return std::max(19, text + 6);
}

QString PropMenuStyle::ItemLabel(int id) {
    if (id == cmd::prop::kImage)
        return QStringLiteral("图片(背景)");
    if (const int slot = cmd::prop::ColorSlotOf(id); slot >= 0)
        return QStringLiteral("颜色") + QString::fromUtf8(kSlotNames[slot]);
    return QString();
}

QSize PropMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                      const QSize& size, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || !item)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    const int m = ItemHeight(widget);
    if (item->menuItemType == QStyleOptionMenuItem::Separator)
        return {0, m / 2};
    // With m = 22 an ordinary item is 132 × 22, the font item 132 × 44 and a separator 11 high.
    return {6 * m, item->text == QStringLiteral("Font") ? 2 * m : m};
}

void PropMenuStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || !item || item->menuItemType == QStyleOptionMenuItem::Separator) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    const int id = IdAt(widget, option->rect);
    const bool selected = option->state & State_Selected;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);

    QRectF rc(option->rect);
    // One unit short on both sides, so that the outline stays inside the item's rectangle.
    const QRectF box(rc.x(), rc.y(), rc.width() - 1, rc.height() - 1);
    painter->fillRect(box, selected ? QColor(255, 240, 200) : QColor(250, 250, 250));
    painter->setPen(QPen(selected ? QColor(0, 0, 255) : QColor(250, 250, 250), 1.0));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(box);

    const QColor ink(0, 0, 255);
    const QFont label = drawn::FaceFont(QStringLiteral("宋体"), 9);
    QFont sample = view_.Props().TextFont();
    // QFontInfo gives a size in points even for a font set in pixels, whose own pointSizeF is -1.
    // Only this copy is capped; the view's font keeps its size.
    if (QFontInfo(sample).pointSizeF() > kSampleLimit)
        sample.setPointSizeF(kSampleLimit);
    const QSizeF s = drawn::MeasureText(QStringLiteral("字体"), sample);

    rc.adjust(2, 2, -2, -2);
    // The label area must be taken before rc is narrowed to the sample. For an item 132 wide at x
    // = 0, rc runs from 2 to 130; a sample 60 wide leaves the label 68 from x = 62.
    QRectF t(rc.x() + s.width(), rc.y(), rc.width() - s.width(), rc.height());
    rc.setWidth(s.width());
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    painter->setPen(ink);
    if (id == cmd::prop::kFont) {
        painter->setFont(sample);
        painter->drawText(rc, flags, QStringLiteral("字体"));
        painter->setFont(label);
        painter->drawText(t, flags, platform::FromGbk(view_.Props().FaceName().View()));
    } else {
        rc.setWidth(rc.width() - 2);
        if (id == cmd::prop::kImage) {
            painter->fillRect(rc, QColor(255, 0, 255));
            // The dense pattern covers only part of the pixels, and the fill below shows through
            // the rest.
            painter->fillRect(rc, QBrush(QColor(0, 255, 255), Qt::Dense5Pattern));
        } else if (const int slot = cmd::prop::ColorSlotOf(id); slot >= 0)
            painter->fillRect(rc, view_.Props().Color(slot));
        t.translate(0, 1.6);
        painter->setFont(label);
        painter->drawText(t, flags, ItemLabel(id));
    }
    painter->restore();
}
