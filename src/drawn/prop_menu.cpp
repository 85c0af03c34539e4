// The Prop menu of the drawn views and its commands: font, picture and the eight colours.

#include "drawn/gdi_draw.h"

#include "commands/command_table.h"
#include "drawn/picture.h"
#include "drawn/prop_menu_style.h"
#include "platform/ui/dialogs.h"
#include "ui/popup_menu.h"

#include <QFileInfo>
#include <QMenu>

void CGDIDraw::CreatePropMenu() {
    propMenu_ = new ui::PopupMenu(menu::kProp, this);
    auto* style = new PropMenuStyle(*this);
    style->setParent(propMenu_->Menu());
    propMenu_->Menu()->setStyle(style);
    connect(propMenu_, &ui::PopupMenu::commandChosen, this,
            [this](const cmd::Command* command) { OnCommand(command->id); });
}

bool CGDIDraw::OnCommand(int id) {
    if (id == cmd::prop::kFont)
        ChooseFontCommand();
    else if (id == cmd::prop::kImage)
        ChoosePictureCommand();
    else if (const int slot = cmd::prop::ColorSlotOf(id); slot >= 0)
        ChooseColorCommand(slot);
    else
        return false;
    return true;
}

void CGDIDraw::ChooseFontCommand() {
    const std::optional<QFont> chosen = ui::ChooseFont(this, props_.TextFont());
    if (chosen)
        SetViewFont(*chosen, true);
}

void CGDIDraw::ChooseColorCommand(int slot) {
    const std::optional<QColor> chosen = ui::ChooseColor(this, props_.Color(slot));
    if (!chosen)
        return;
    props_.SetColor(slot, chosen->rgb());
    Refresh(true);
    // Choosing a panel colour drops the picture, also when it is the same colour.
    if (slot == 0)
        SetBackgroundPicture(false);
}

void CGDIDraw::ChoosePictureCommand() {
    const std::optional<QString> path = ui::ChooseOpenFile(this, QString(), drawn::PictureFilter());
    if (path && !path->isEmpty()) {
        const QString name = QFileInfo(*path).fileName();
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        // The import turns the picture on when it ends.
        ImportPicture(*path, dot < 0 ? QString() : name.mid(dot).toLower());
        return;
    }
    // After a cancel: the picture already stored, if any, is shown.
    SetBackgroundPicture(true);
    Refresh(true);
}
