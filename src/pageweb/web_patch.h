#pragma once

// The calls the view runs in the isolated world of its own scripts (web_scripts.h): the shown
// page is patched in place (PatchScript calls quorinPage.apply with the patches), its
// selection is read back (SelectionScript), and links the page logic lets through are
// followed.

#include "pages/dom.h"

#include <QString>
#include <QUrl>
#include <QVariant>

#include <optional>

#include <vector>

namespace pageweb {

// The attribute of the root element that numbers each serialization served.
inline constexpr char kSerialAttribute[] = "data-quorin-serial";

// A call of quorinPage.apply with the patches as JSON data (never as code).
QString PatchScript(int serial, const std::vector<DomPatch>& patches);

// The browser's selection in the numbering of the select patch: each boundary as an element
// number and a UTF-16 offset into that element's text.
struct ShownSelection {
    int startElement = -1;
    int startOffset = 0;
    int endElement = -1;
    int endOffset = 0;
};

// Asks the document served as `serial` for its selection (quorinPage.selection).
QString SelectionScript(int serial);
// The selection in that answer; none when it came from another document (or one still
// loading) or the page has no selection.
std::optional<ShownSelection> ParseSelection(const QVariant& answer);

// Goes to `target` as a link on the page would: a jump within the page stays one.
QString NavigateScript(const QUrl& target);

} // namespace pageweb
