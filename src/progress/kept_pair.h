#pragma once

// The pair of kept practice files of one exercise on disk: CWSKIM.INI and CWSKIM.IN2 in a
// folder of their own, in the format the Windows program reads. The pair is written so that a
// reader sees both old or both new files: both are written beside under temporary names, a
// commit mark is made, then both are renamed into place and the mark removed. A reader that
// finds the mark finishes the renames; one that finds temporaries without it removes them.
//
// Only what is really in the folder is used: the folder and the files are opened without
// following links, and a link, a pipe, a device or a folder under a kept file's name refuses
// the pair (it is left as it is).

#include <QString>

#include <optional>
#include <string>

namespace progress {

enum class PairState {
    None,    // nothing kept yet
    Read,    // at least one of the files was there
    Refused, // something else sits where the pair belongs; `problem` says what
    Failed,  // the folder or a file could not be read; `problem` says why
};

struct PairRead {
    PairState state = PairState::None;
    std::optional<std::string> marks;    // CWSKIM.INI's bytes, when there
    std::optional<std::string> counters; // CWSKIM.IN2's bytes, when there
    QString problem;
};

// `folder` is <progress folder>/<exercise>: the progress folder itself and the exercise's
// folder below it are the ones never followed through a link.
PairRead ReadPair(const QString& folder);

enum class WriteState {
    Written,
    Refused,        // something else sits where the pair belongs
    PracticeFolder, // the folder is the current directory or the data root
    Failed,         // the disk refused; the old pair stays
};

// Writes both files; nothing is written unless Written. `problem` says what went wrong. The
// current directory's and the data root's practice files are the Windows program's: never
// written, whatever path leads to them.
WriteState WritePair(const QString& folder, const std::string& marks, const std::string& counters,
                     QString* problem);

} // namespace progress
