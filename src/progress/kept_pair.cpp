/*
 * Reads and replaces two small files in one folder as a unit, so that an interrupted write leaves
 * either the old pair or the new one. A write puts both contents under temporary names, then
 * creates an empty commit mark, and only then renames the temporaries over the final names.
 * Reading and writing share one path: open the folder without following links, lock it, run
 * Recover to finish or discard what an earlier write left, then work relative to the folder's
 * descriptor. The files on disk are the only shared state, and the lock on the folder keeps
 * cooperating processes apart until the descriptor closes.
 */
#include "progress/kept_pair.h"

#include "data/practice_table.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace progress {

namespace {

// The files are 7476 and 32 bytes; anything near this is no practice file.
constexpr off_t kKeptFileLimit = 1 << 20;
// Only the presence of this regular file counts; it is written with no content.
constexpr char kCommitMark[] = ".commit";

// Both names lie in the same folder, so the rename stays on one file system and replaces the old
// file in one step.
struct Names {
    const char* final;
    const char* temporary;
};
const Names kMarks{practicefile::kMarks, ".CWSKIM.INI.new"};
const Names kCounters{practicefile::kCounters, ".CWSKIM.IN2.new"};

// Owns one descriptor and closes it at scope end, which also drops a flock taken through it.
// Copying is deleted because two owners would close the same number twice.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }

private:
    int fd_;
};

QString ErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

QString Describe(const QString& path, const QString& what) {
    return QStringLiteral("%1 %2").arg(path, what);
}

// A folder below `at`, never through a link.
int OpenFolderAt(int at, const QByteArray& name) {
    return ::openat(at, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

enum class Kind { Absent, Regular, Link, Other, Unknown };

// Looks at the name itself, not at what a link points to. Only ENOENT means Absent; another
// failure, such as denied permission, is Unknown, so it can't pass for a missing file.
Kind KindAt(int folder, const char* name) {
    struct stat st {};
    if (::fstatat(folder, name, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? Kind::Absent : Kind::Unknown;
    if (S_ISREG(st.st_mode))
        return Kind::Regular;
    return S_ISLNK(st.st_mode) ? Kind::Link : Kind::Other;
}

// What a kept file's name holds when it is no regular file; "" when it is one or is absent.
QString Misfit(int folder, const QString& path, const char* name) {
    switch (KindAt(folder, name)) {
    case Kind::Absent:
    case Kind::Regular:
        return QString();
    case Kind::Link:
        return Describe(path, QCoreApplication::translate("KeptProgress", "是链接"));
    case Kind::Other:
        return Describe(path, QCoreApplication::translate("KeptProgress", "不是普通文件"));
    case Kind::Unknown:
        return Describe(
            path,
            QCoreApplication::translate("KeptProgress", "无法检查（%1）").arg(ErrorText(errno)));
    }
    return QString();
}

// Flushing a file does not make its name durable: creations, renames and removals are entries of
// the folder and need this sync of their own.
bool SyncFolder(int folder) {
    return ::fsync(folder) == 0 || errno == EINVAL; // some file systems cannot sync a folder
}

// The folder of the pair, opened below the progress folder without following a link; made
// when `make` is set. -1 with `problem` said, or -1 with nothing said when absent.
int OpenPairFolder(const QString& folder, bool make, QString* problem, bool* refused) {
    const QFileInfo info(folder);
    // For a folder /a/b/c, progressPath is /a/b and exercise is c; with `make`, mkpath creates /a,
    // and the two mkdir steps below create b and c singly.
    const QString progressPath = info.absolutePath();
    const QByteArray exercise = QFile::encodeName(info.fileName());
    *refused = false;
    if (make && !QDir().mkpath(QFileInfo(progressPath).absolutePath())) {
        *problem = Describe(QFileInfo(progressPath).absolutePath(),
                            QCoreApplication::translate("KeptProgress", "无法创建"));
        return -1;
    }
    const QByteArray progressNative = QFile::encodeName(progressPath);
    // EEXIST is accepted whatever holds the name; the open that follows turns down a link or a
    // plain file.
    if (make && ::mkdir(progressNative.constData(), 0755) != 0 && errno != EEXIST) {
        *problem = Describe(
            progressPath,
            QCoreApplication::translate("KeptProgress", "无法创建（%1）").arg(ErrorText(errno)));
        return -1;
    }
    // The last folder is made and opened relative to this descriptor, so both steps act on the
    // same parent even if its path is renamed meanwhile.
    const Descriptor progress(OpenFolderAt(AT_FDCWD, progressNative));
    if (!progress.Valid()) {
        // A missing folder is no error for a reader: `problem` stays empty, and ReadPair tells the
        // two cases apart by that.
        if (errno == ENOENT)
            return -1;
        *refused = errno == ELOOP || errno == ENOTDIR;
        *problem =
            Describe(progressPath,
                     *refused ? QCoreApplication::translate("KeptProgress", "是链接或不是文件夹")
                              : ErrorText(errno));
        return -1;
    }
    if (make && ::mkdirat(progress.Get(), exercise.constData(), 0755) != 0 && errno != EEXIST) {
        *problem = Describe(
            folder,
            QCoreApplication::translate("KeptProgress", "无法创建（%1）").arg(ErrorText(errno)));
        return -1;
    }
    const int fd = OpenFolderAt(progress.Get(), exercise);
    if (fd < 0 && errno != ENOENT) {
        *refused = errno == ELOOP || errno == ENOTDIR;
        *problem = Describe(
            folder, *refused ? QCoreApplication::translate("KeptProgress", "是链接或不是文件夹")
                             : ErrorText(errno));
    }
    // The caller takes ownership. The descriptor stays usable after the parent's is closed on
    // return.
    return fd;
}

// Whether the folder is the current directory or the data root, by what it is, not by name.
bool IsPracticeFolder(int folder) {
    struct stat self {};
    // When the folder can't be identified the answer is yes, which makes WritePair refuse to write
    // there.
    if (::fstat(folder, &self) != 0)
        return true;
    // Device and inode together identify a folder, so another spelling or a link to the same place
    // still matches. A candidate that can't be examined is passed over.
    for (const std::string& other : {std::string("."), platform::DataRoot()}) {
        struct stat st {};
        if (::stat(other.c_str(), &st) == 0 && st.st_dev == self.st_dev && st.st_ino == self.st_ino)
            return true;
    }
    return false;
}

// What an earlier write left: with the commit mark, its temporaries are the pair and are put
// in place; without it they are the remains of a write that never finished. Best effort: a
// reader that cannot tidy up still reads the right files (see Current).
void Recover(int folder) {
    if (KindAt(folder, kCommitMark) == Kind::Regular) {
        // Can be repeated after an interruption: if the marks were already renamed, their
        // temporary is gone and only the counters are moved. A failed rename leaves the mark, so
        // the next call tries again.
        for (const Names& names : {kMarks, kCounters})
            if (KindAt(folder, names.temporary) == Kind::Regular &&
                ::renameat(folder, names.temporary, folder, names.final) != 0)
                return;
        // The renames must reach the disk before the mark goes. Were the mark lost first, a
        // leftover temporary would look like an unfinished write and be deleted, mixing new marks
        // with old counters.
        if (!SyncFolder(folder))
            return;
        ::unlinkat(folder, kCommitMark, 0);
        SyncFolder(folder);
        return;
    }
    for (const Names& names : {kMarks, kCounters})
        if (KindAt(folder, names.temporary) == Kind::Regular)
            ::unlinkat(folder, names.temporary, 0);
}

// The name that holds the current content of a kept file.
const char* Current(int folder, const Names& names) {
    // Decided for each file separately: with the mark present, marks already renamed and counters
    // not, this gives the final name for the first and the temporary for the second, both from the
    // same write.
    if (KindAt(folder, kCommitMark) == Kind::Regular &&
        KindAt(folder, names.temporary) == Kind::Regular)
        return names.temporary;
    return names.final;
}

// Reads a kept file. nullopt with `problem` empty when absent.
std::optional<std::string> ReadKeptFile(int folder, const QString& path, const char* name,
                                        QString* problem, bool* refused) {
    if (const QString misfit = Misfit(folder, path, name); !misfit.isEmpty()) {
        *problem = misfit;
        *refused = true;
        return std::nullopt;
    }
    // The name may change after the check above, so the open refuses links again, and O_NONBLOCK
    // keeps it from hanging on a pipe. The fstat below then judges the file really opened.
    const Descriptor file(
        ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.Valid()) {
        if (errno != ENOENT) {
            *refused = errno == ELOOP;
            *problem =
                Describe(path, *refused ? QCoreApplication::translate("KeptProgress", "是链接")
                                        : ErrorText(errno));
        }
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        *refused = true;
        *problem = Describe(path, QCoreApplication::translate("KeptProgress", "不是普通文件"));
        return std::nullopt;
    }
    // A size of exactly 1048576 bytes passes; one byte more is refused.
    if (st.st_size > kKeptFileLimit) {
        *refused = true;
        *problem =
            Describe(path, QCoreApplication::translate("KeptProgress", "太大，不是练习文件"));
        return std::nullopt;
    }
    std::string bytes;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            *problem = Describe(path, QCoreApplication::translate("KeptProgress", "无法读取（%1）")
                                          .arg(ErrorText(errno)));
            return std::nullopt;
        }
        // End of file. An empty file gives an empty string, which differs from the nullopt of an
        // absent one.
        if (got == 0)
            return bytes;
        bytes.append(buffer, static_cast<size_t>(got));
        // Checked again while reading, since the file can grow after fstat.
        if (bytes.size() > static_cast<size_t>(kKeptFileLimit)) {
            *refused = true;
            *problem =
                Describe(path, QCoreApplication::translate("KeptProgress", "太大，不是练习文件"));
            return std::nullopt;
        }
    }
}

// Continues after short writes: if 4096 of 7476 bytes are taken, the next call asks for the
// remaining 3380. Empty content skips the loop and is only flushed, as for the commit mark.
bool WriteWhole(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<size_t>(put);
    }
    return ::fsync(fd) == 0;
}

// Writes `bytes` under a name of its own in the folder, flushed to the disk.
bool WriteTemporary(int folder, const char* name, const std::string& bytes) {
    ::unlinkat(folder, name, 0);
    // With the old name removed, O_EXCL insists on a new file, so nothing is written through an
    // existing link or into a file that has other names.
    const Descriptor file(
        ::openat(folder, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!file.Valid())
        return false;
    if (!WriteWhole(file.Get(), bytes)) {
        // Saved because unlinkat may overwrite errno, which the caller turns into its message.
        const int error = errno;
        ::unlinkat(folder, name, 0);
        errno = error;
        return false;
    }
    return true;
}

} // namespace

PairRead ReadPair(const QString& folder) {
    PairRead result;
    bool refused = false;
    const Descriptor fd(OpenPairFolder(folder, false, &result.problem, &refused));
    if (!fd.Valid()) {
        if (!result.problem.isEmpty())
            result.state = refused ? PairState::Refused : PairState::Failed;
        return result;
    }
    // Another Quorin may be writing the pair right now.
    ::flock(fd.Get(), LOCK_EX);
    Recover(fd.Get());
    for (const Names* names : {&kMarks, &kCounters}) {
        const char* name = Current(fd.Get(), *names);
        // Messages name the final file even when the temporary is the one being read.
        const QString path = folder + QLatin1Char('/') + QString::fromLatin1(names->final);
        std::optional<std::string> bytes =
            ReadKeptFile(fd.Get(), path, name, &result.problem, &refused);
        // A problem with either file discards both, so the caller never gets half a pair because
        // of an error. A file that is merely absent doesn't count as one.
        if (!result.problem.isEmpty()) {
            result.state = refused ? PairState::Refused : PairState::Failed;
            result.marks.reset();
            result.counters.reset();
            return result;
        }
        (names == &kMarks ? result.marks : result.counters) = std::move(bytes);
    }
    // One present file is enough for Read; the other member then stays empty.
    result.state = result.marks || result.counters ? PairState::Read : PairState::None;
    return result;
}

WriteState WritePair(const QString& folder, const std::string& marks, const std::string& counters,
                     QString* problem) {
    QString said;
    bool refused = false;
    const Descriptor fd(OpenPairFolder(folder, true, &said, &refused));
    auto fail = [&](WriteState state, const QString& what) {
        if (problem)
            *problem = what;
        return state;
    };
    if (!fd.Valid())
        return fail(refused ? WriteState::Refused : WriteState::Failed,
                    said.isEmpty()
                        ? Describe(folder, QCoreApplication::translate("KeptProgress", "无法打开"))
                        : said);
    ::flock(fd.Get(), LOCK_EX);
    // Must come before the new temporaries are written, as those reuse the names an earlier
    // committed write may still depend on.
    Recover(fd.Get());
    // Its temporaries are the pair until they are in place: they must not be overwritten.
    if (KindAt(fd.Get(), kCommitMark) != Kind::Absent)
        return fail(WriteState::Failed,
                    Describe(folder, QCoreApplication::translate("KeptProgress",
                                                                 "有一次先前的保存无法就位")));
    // Checked before anything is written: a rename would replace a link, and would fail on a
    // folder only after the commit.
    for (const Names& names : {kMarks, kCounters}) {
        const QString path = folder + QLatin1Char('/') + QString::fromLatin1(names.final);
        if (const QString misfit = Misfit(fd.Get(), path, names.final); !misfit.isEmpty())
            return fail(WriteState::Refused, misfit);
    }
    if (IsPracticeFolder(fd.Get()))
        return fail(WriteState::PracticeFolder, folder);
    // For failures up to the commit. Removing the temporaries keeps the old pair current; should
    // the mark already exist, the next Recover finds nothing to rename and just removes it.
    auto failed = [&](const char* name) {
        const int error = errno;
        for (const Names& names : {kMarks, kCounters})
            ::unlinkat(fd.Get(), names.temporary, 0);
        return fail(WriteState::Failed,
                    Describe(folder + QLatin1Char('/') + QString::fromLatin1(name),
                             QCoreApplication::translate("KeptProgress", "无法写入（%1）")
                                 .arg(ErrorText(error))));
    };
    // Both contents are flushed before the mark exists, so the mark never vouches for a
    // half-written file.
    if (!WriteTemporary(fd.Get(), kMarks.temporary, marks))
        return failed(kMarks.final);
    if (!WriteTemporary(fd.Get(), kCounters.temporary, counters))
        return failed(kCounters.final);
    // From the mark on, the new pair is the pair: a reader finishes what is not done here.
    if (!SyncFolder(fd.Get()) || !WriteTemporary(fd.Get(), kCommitMark, std::string()) ||
        !SyncFolder(fd.Get()))
        return failed(kCommitMark);
    Recover(fd.Get());
    // The new content is already what Current selects, yet Failed is returned because the final
    // names may still hold old files. A later Recover tries to finish the move.
    if (KindAt(fd.Get(), kCommitMark) != Kind::Absent)
        return fail(WriteState::Failed,
                    Describe(folder, QCoreApplication::translate("KeptProgress",
                                                                 "已保存，但其文件尚未能就位")));
    return WriteState::Written;
}

} // namespace progress
