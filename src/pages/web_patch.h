#pragma once

// The JavaScript the view runs in the isolated world of its own script: the shown page is
// patched in place (PatchApplierScript defines the function, PatchScript calls it with the
// patches), and links the page logic lets through are followed.

#include "pages/dom.h"

#include <QString>
#include <QUrl>

#include <vector>

namespace pageweb {

// Defines quorinPage.apply(patches) in the world it runs in. Element numbers refer to the
// page as it stands before the batch, so a batch is applied to one snapshot of the elements.
// The call returns the number of elements of the page.
QString PatchApplierScript();

// A call of quorinPage.apply with the patches as JSON data (never as code).
QString PatchScript(const std::vector<DomPatch>& patches);

// Goes to `target` as a link on the page would: a jump within the page stays one.
QString NavigateScript(const QUrl& target);

} // namespace pageweb
