#pragma once

// Which skin is current, and where the skins live. The current skin's file name is kept in
// the user's settings (organisation and application "quorin", key "SkinName"); the skins are
// the *.skn files of the user's data folder + "/Skins", seeded from the data root's Skins/
// the first time the folder is needed.

#include <QString>

namespace skin {

// The skin used while no name is stored.
QString DefaultSkinName();

// The stored skin name, "" when none is stored. A name holding a path separator or ".." is
// not a file name in the Skins folder and reads as "".
QString ReadSkinName();
// Stores `name`; false when the settings could not be written (the old value stays).
bool WriteSkinName(const QString& name);
// The file name of the skin in use: the stored name, or the default skin's when none is stored.
QString CurrentSkinName();
// The Skins folder + "/" + CurrentSkinName().
QString CurrentSkinPath();

// The user's Skins folder, made (and filled with the shipped skins) when it does not exist.
QString SkinsFolder();

} // namespace skin
