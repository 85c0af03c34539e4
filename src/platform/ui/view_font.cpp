/*
 * Supplies a view's starting font and replaces it through the font dialog.
 */
#include "platform/ui/view_font.h"

#include "platform/ui/dialogs.h"

#include <QApplication>
#include <QFontDatabase>
#include <QWidget>

namespace ui {

// Size and style come from the application font; only the family list is altered, and only when
// the CJK family is installed.
QFont DefaultViewFont() {
    QFont font = QApplication::font();
    static const QString cjk = QStringLiteral("Noto Sans CJK SC");
    if (QFontDatabase::hasFamily(cjk))
        font.setFamilies({cjk, font.family()});
    return font;
}

bool ChooseViewFont(QWidget* view, QFont& viewFont) {
    std::optional<QFont> chosen = ChooseFont(view, viewFont);
    if (!chosen)
        return false;
    viewFont = *chosen;
    view->setFont(viewFont);
    return true;
}

} // namespace ui
