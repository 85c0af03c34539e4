#pragma once

// The one open skin file of the program: a compound file whose streams hold the looks of the
// drawn views. It is transacted: `Open` reads every stream into memory, the views read and
// write those copies, and only `Close(true)` writes a whole new file beside the old one and
// renames it over, so a crash or a full disk never leaves half a skin.

#include "platform/skin/compound_file.h"
#include "platform/skin/skin_stream.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CSkinFile {
public:
    static constexpr int kMaxStreams = 28;

    CSkinFile();
    // Commits and closes a file still open.
    ~CSkinFile();
    CSkinFile(const CSkinFile&) = delete;
    CSkinFile& operator=(const CSkinFile&) = delete;

    // Opens the compound file at `path` (an open one is closed first, without commit). A
    // missing file is created empty at once. A regular file that is no usable skin (not a
    // sound compound file, over platform::kSkinFileLimit, past a limit of CompoundBudget) is
    // moved aside as `path` + ".bad" and a new one made. Anything else that cannot be read
    // (a directory, a pipe, a device, a read error), or a bad file that cannot be moved
    // aside, is left as it is and never replaced in this opening. The skin is open afterwards
    // in every case: when the file cannot be written, the streams live in memory only. Each
    // of these problems is told in one line.
    void Open(const QString& path);
    // Forgets every stream; with `commit`, first writes the file. False when the commit
    // failed or was refused (the file on disk is then as it was before); a commit of streams
    // that the next Open would refuse (CompoundLimitsProblem) is refused.
    bool Close(bool commit);
    bool IsOpen() const { return open_; }
    const QString& Path() const { return path_; }

    // The named stream of the open file (exact, case-sensitive name), created empty when the
    // file has none; with `recreate` a stream already opened is replaced by a new empty one.
    // The skin file owns the stream. nullptr when no file is open, when 28 other names are
    // already in use, or when a compound file cannot hold the name (CompoundNameProblem).
    CSkinStream* OpenStream(const std::string& name, bool recreate);

    // Where problems with the skin are told (one line each, no newline), also those the drawn
    // views find in its streams; by default told to the user (platform::TellUser).
    void SetReporter(std::function<void(const QString&)> reporter);
    void Report(const QString& line) const;
    // Test seam: runs after the new file is written and before it replaces the old one;
    // false abandons the commit as a failed write would.
    void SetBeforeReplace(std::function<bool()> hook);

private:
    bool WriteFile(const CompoundStorage& root);
    void ReportWriteFailure(const QString& reason);
    // Tells `line` and keeps the file at the path from being written.
    void Detach(const QString& line);

    bool open_ = false;
    bool detached_ = false;
    QString failureToldFor_; // the path whose write failure has been told
    QString path_;
    CompoundStorage storage_; // the file as read at Open, less the streams below
    std::vector<std::string> streamNames_;
    std::vector<std::unique_ptr<CSkinStream>> streams_;
    std::function<void(const QString&)> reporter_;
    std::function<bool()> beforeReplace_;
};
