#pragma once

// The JavaScript the view runs in the isolated world of its own script: the shown page is
// patched in place (PatchApplierScript defines the function, PatchScript calls it with the
// patches), and links the page logic lets through are followed.

#include "pages/dom.h"

#include <QString>
#include <QUrl>
#include <QVariant>

#include <optional>
#include <vector>

namespace pageweb {

// The attribute of the root element that numbers each serialization served.
inline constexpr char kSerialAttribute[] = "data-quorin-serial";

// Defines quorinPage.apply(serial, patches) and quorinPage.selection(serial) in the world it
// runs in. It patches only the
// document served as number `serial`, once parsed, and then returns its number of elements;
// otherwise it changes nothing and returns -1. Element numbers refer to the page as it stands
// before the batch, so a batch is applied to one snapshot of the elements.
QString PatchApplierScript();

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
