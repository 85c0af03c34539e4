#pragma once

// The JavaScript the view runs in the isolated world of its own script: the shown page is
// patched in place (PatchApplierScript defines the function, PatchScript calls it with the
// patches), and links the page logic lets through are followed.

#include "pages/dom.h"

#include <QString>
#include <QUrl>

#include <vector>

namespace pageweb {

// The attribute of the root element that numbers each serialization served.
inline constexpr char kSerialAttribute[] = "data-quorin-serial";

// Defines quorinPage.apply(serial, patches) in the world it runs in. It patches only the
// document served as number `serial`, once parsed, and then returns its number of elements;
// otherwise it changes nothing and returns -1. Element numbers refer to the page as it stands
// before the batch, so a batch is applied to one snapshot of the elements.
QString PatchApplierScript();

// A call of quorinPage.apply with the patches as JSON data (never as code).
QString PatchScript(int serial, const std::vector<DomPatch>& patches);

// Goes to `target` as a link on the page would: a jump within the page stays one.
QString NavigateScript(const QUrl& target);

} // namespace pageweb
