#pragma once

// Folders that refuse writes, for tests of what happens when the user's files cannot be
// written. A tmpfs of a few pages over a scratch folder is a disk that fills at once or,
// remounted read-only, a folder that even root cannot write (permissions do not stop root).

#include <QFile>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

class ScratchMount {
public:
    explicit ScratchMount(const QString& at) : at_(QFile::encodeName(at).toStdString()) {
        mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=64k,mode=0755") == 0;
    }
    ~ScratchMount() {
        if (mounted_)
            ::umount2(at_.c_str(), MNT_DETACH);
    }
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool Mounted() const { return mounted_; }
    bool MakeReadOnly() {
        return ::mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    std::string at_;
    bool mounted_ = false;
};

enum class Folder {
    Plain,
    ReadOnly, // mode 0555, or a read-only tmpfs when running as root
    Full,     // a tmpfs of 64 KB
};

// Makes `folder` what `kind` asks, running `setup` in it first; false when this machine
// cannot (no tmpfs mounts allowed). `mount` keeps a tmpfs for as long as the test needs it;
// the folder's mode is the caller's to restore (RestoreWritable).
inline bool PrepareFolder(const QString& folder, Folder kind, std::unique_ptr<ScratchMount>& mount,
                          const std::function<void()>& setup) {
    const bool root = ::geteuid() == 0;
    if (kind == Folder::Full || (kind == Folder::ReadOnly && root)) {
        mount = std::make_unique<ScratchMount>(folder);
        if (!mount->Mounted())
            return false;
    }
    setup();
    if (kind == Folder::ReadOnly) {
        if (root)
            return mount->MakeReadOnly();
        return QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    return true;
}

inline void RestoreWritable(const QString& folder) {
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
