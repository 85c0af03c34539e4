#pragma once

// The window speaks the language of the locale or of the user's choice (Chinese, the language
// the program is written in, or English from quorin_en.qm); its menus, tabs and status bar
// take a CJK sans face in both, since the data shown is Chinese (under LANG=C fontconfig would
// pick a brush-script one for it), and Qt's own dialogs and buttons speak the same language.

#include "platform/qtcore/interface_language.h"

class QApplication;

namespace shell {

// The CJK sans face the interface uses, first among the application font's families.
inline constexpr char kInterfaceFace[] = "Noto Sans CJK SC";

// Sets the application font and installs the translations of `language` (kept by `app`):
// ours and Qt's for English, Qt's Chinese ones for Chinese. False when a translation file is
// missing: the texts it would give stay as written (Qt's in English, ours in Chinese).
bool UseInterfaceLanguage(QApplication& app, platform::Language language);

// The language of this start: the stored choice, else the locale's (QLocale::system()).
platform::Language StartLanguage();

} // namespace shell
