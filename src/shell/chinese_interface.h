#pragma once

// The window is Chinese whatever the user's locale: its menus, tabs and status bar take a CJK
// sans face (under LANG=C fontconfig would pick a brush-script one for the Chinese), and Qt's
// own dialogs and buttons speak Chinese.

class QApplication;

namespace shell {

// The CJK sans face the interface uses, first among the application font's families.
inline constexpr char kInterfaceFace[] = "Noto Sans CJK SC";

// Sets the application font and installs Qt's Chinese translations (kept by `app`). False when
// the translations are not installed: Qt's dialogs then stay in English.
bool UseChineseInterface(QApplication& app);

} // namespace shell
