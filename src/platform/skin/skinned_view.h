#pragma once

class CSkinFile;

// A view whose looks live in the skin file. The skin switch saves every such view into the
// old skin and, when an existing skin was chosen, restyles it from the new one.
class SkinnedView {
public:
    virtual ~SkinnedView() = default;
    // Writes the view's looks into `skin` and lets go of its picture.
    virtual void SaveToSkin(CSkinFile& skin) = 0;
    // Reads the view's looks from `skin`, loads its picture and redraws.
    virtual void LoadFromSkin(CSkinFile& skin) = 0;
};
