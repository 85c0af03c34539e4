#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// Cell drawing of the report lists. Column 0 is drawn as the control draws it, selection
// included. Every other cell is first filled white; "text" ('t') columns are then drawn as
// the control draws them, all others show their text in RGB(128, 128, 255), flush with the
// cell's top-left corner and without any selection highlight. With a dark palette the cells
// are filled with the palette's base colour and that text is a lighter blue.
class CListCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CListCellDelegate(QObject* parent = nullptr);

    static QColor TextColor(bool dark = false) {
        return dark ? QColor(160, 160, 255) : QColor(128, 128, 255);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};
