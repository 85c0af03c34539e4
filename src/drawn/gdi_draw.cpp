/*
 * Ties a view's look to its skin: the constructor reads the record, the destructor writes it back,
 * and font changes in between pass through the record form so that they can be saved.
 */
#include "drawn/gdi_draw.h"

#include "drawn/drawn_accessible.h"
#include "drawn/font_record.h"

CGDIDraw::CGDIDraw(const char* settingsName, CSkinFile* skin, const CGDIData::Colors& defaultColors,
                   Qt::FocusPolicy focus, QWidget* parent)
    : QWidget(parent), settingsName_(settingsName), skin_(skin), props_(defaultColors) {
    // Before any interface of the view is asked for.
    drawn::InstallAccessibleFactory();
    setObjectName(QString::fromLatin1(settingsName));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(focus);
    LoadProperties(Stream(".dat", false));
    // The record must be read first, as it sets the flag asked for here.
    SetBackgroundPicture(props_.PictureOn());
    CreatePropMenu();
}

CGDIDraw::~CGDIDraw() {
    SaveProperties(Stream(".dat", false));
}

void CGDIDraw::Refresh(bool redraw) {
    if (!redraw)
        return;
    Layout();
    update();
}

void CGDIDraw::SetViewFont(const QFont& font, bool redraw) {
    props_.SetFont(drawn::LogFontFromFont(font));
    Refresh(redraw);
}
