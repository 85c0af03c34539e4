#pragma once

// Practice progress kept between runs, by the user's choice. Off by default: then the
// exercises start from the practice files of the current directory, as always, and nothing is
// written. On, each exercise's marks and counters are kept in files of the format of
// CWSKIM.INI and CWSKIM.IN2 in a folder of its own below the user's data folder, written
// atomically, and read back at the next start. The current directory's and the data root's
// practice files are never written.

#include <QString>

class CPracticeTable;

namespace progress {

// The exercises whose progress is kept: the folder names below "Progress".
inline constexpr char kSkim[] = "skim";
inline constexpr char kTest[] = "test";

// The setting (organisation and application "quorin", key "KeepProgress").
bool KeepProgress();
// False when the settings could not be written.
bool SetKeepProgress(bool keep);

// <user's data folder>/Progress/<exercise>.
QString KeptFolder(const QString& exercise);

// Reads the kept files of `exercise` into `table`; false, and the table unchanged, when none
// are kept yet or when they are refused (a link, a pipe, a folder in their place: told once,
// through platform::TellUser).
bool LoadKept(CPracticeTable& table, const QString& exercise);
// Writes the table's marks and counters into the kept files of `exercise`, the two together:
// a later reader sees both old or both new. False when they could not be written (the old
// files then stay): with `error` set, or, when they are refused, told once as LoadKept tells.
bool SaveKept(const CPracticeTable& table, const QString& exercise, QString* error = nullptr);

} // namespace progress
