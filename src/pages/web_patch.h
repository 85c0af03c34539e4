#pragma once

// The shown page is patched in place by JavaScript run in the isolated world of our own
// script: PatchApplierScript defines the function, PatchScript calls it with the patches.

#include "pages/dom.h"

#include <QString>

#include <vector>

namespace pageweb {

// Defines quorinPage.apply(patches) in the world it runs in. Element numbers refer to the
// page as it stands before the batch, so a batch is applied to one snapshot of the elements.
// The call returns the number of elements of the page.
QString PatchApplierScript();

// A call of quorinPage.apply with the patches as JSON data (never as code).
QString PatchScript(const std::vector<DomPatch>& patches);

} // namespace pageweb
