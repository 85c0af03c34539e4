#include "platform/skin/skin_file.h"

#include "platform/bounded_file.h"
#include "platform/qtcore/user_notice.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

CSkinFile::CSkinFile() = default;

CSkinFile::~CSkinFile() {
    if (open_)
        Close(true);
}

void CSkinFile::SetReporter(std::function<void(const QString&)> reporter) {
    reporter_ = std::move(reporter);
}

void CSkinFile::SetBeforeReplace(std::function<bool()> hook) {
    beforeReplace_ = std::move(hook);
}

void CSkinFile::Report(const QString& line) const {
    if (reporter_) {
        reporter_(line);
        return;
    }
    platform::TellUser(line);
}

void CSkinFile::Open(const QString& path) {
    if (open_)
        Close(false);
    path_ = path;
    storage_ = CompoundStorage();
    open_ = true;
    detached_ = false;

    const QFileInfo entry(path);
    if (!entry.exists() && !entry.isSymLink()) {
        WriteFile(storage_);
        return;
    }
    // Bounded and without blocking: the path may name a directory, a pipe or a device.
    platform::FileFault fault = platform::FileFault::None;
    const std::optional<std::string> bytes = platform::ReadBoundedFile(
        QFile::encodeName(path).toStdString(), platform::kSkinFileLimit, &fault);
    QString reason;
    if (bytes) {
        std::optional<CompoundStorage> read = ReadCompoundFile(
            QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size())), &reason);
        if (read) {
            storage_ = std::move(*read);
            return;
        }
    } else if (fault == platform::FileFault::TooLarge) {
        reason = QStringLiteral("larger than %1").arg(MegabytesText(platform::kSkinFileLimit));
    } else {
        // Bytes that could not be read may be fine: the file is not ours to move or replace.
        Detach(QStringLiteral("skin file %1 cannot be read (%2); it is left as it is and the "
                              "looks of this run stay in memory")
                   .arg(path, QString::fromUtf8(platform::FileFaultText(fault))));
        return;
    }
    // Start-up never fails on a bad skin: keep the bytes aside for whoever wants them.
    const QString aside = path + QStringLiteral(".bad");
    QFile::remove(aside);
    if (!QFile::rename(path, aside)) {
        Detach(QStringLiteral("skin file %1 is not a usable skin (%2) and cannot be moved aside; "
                              "the looks of this run stay in memory")
                   .arg(path, reason));
        return;
    }
    Report(QStringLiteral("skin file %1 is not a usable skin (%2); moved aside as %3")
               .arg(path, reason, aside));
    WriteFile(storage_);
}

void CSkinFile::Detach(const QString& line) {
    detached_ = true;
    failureToldFor_ = path_; // the line says already that nothing will be written
    Report(line);
}

bool CSkinFile::Close(bool commit) {
    if (!open_)
        return true;
    bool ok = true;
    if (commit && detached_) {
        ok = false; // the file there could not be used: this opening never replaces it
    } else if (commit) {
        CompoundStorage root = storage_;
        for (size_t i = 0; i < streams_.size(); ++i)
            root.streams[streamNames_[i]] = streams_[i]->Bytes();
        ok = WriteFile(root);
    }
    streams_.clear();
    streamNames_.clear();
    storage_ = CompoundStorage();
    open_ = false;
    return ok;
}

CSkinStream* CSkinFile::OpenStream(const std::string& name, bool recreate) {
    if (!open_)
        return nullptr;
    auto it = std::find(streamNames_.begin(), streamNames_.end(), name);
    if (it == streamNames_.end()) {
        if (static_cast<int>(streamNames_.size()) >= kMaxStreams || CompoundNameProblem(name))
            return nullptr;
        auto stored = storage_.streams.find(name);
        if (stored == storage_.streams.end()) {
            recreate = false; // created just now: already new and empty
            streams_.push_back(std::make_unique<CSkinStream>());
        } else {
            streams_.push_back(std::make_unique<CSkinStream>(std::move(stored->second)));
            storage_.streams.erase(stored);
        }
        streamNames_.push_back(name);
        it = streamNames_.end() - 1;
    }
    const auto k = static_cast<size_t>(it - streamNames_.begin());
    if (recreate)
        streams_[k] = std::make_unique<CSkinStream>();
    return streams_[k].get();
}

bool CSkinFile::WriteFile(const CompoundStorage& root) {
    // A skin the next start would refuse is not written: the old one stays usable.
    if (const std::optional<QString> problem = CompoundLimitsProblem(root)) {
        ReportWriteFailure(*problem);
        return false;
    }
    const std::optional<QByteArray> bytes = WriteCompoundFile(root);
    if (!bytes) {
        ReportWriteFailure(QStringLiteral("the compound file could not be built"));
        return false;
    }
    // The limits above keep a file within this one; it is checked all the same, being the
    // limit the next start reads with.
    if (static_cast<std::uint64_t>(bytes->size()) > platform::kSkinFileLimit) {
        ReportWriteFailure(QStringLiteral("it would be larger than %1")
                               .arg(MegabytesText(platform::kSkinFileLimit)));
        return false;
    }
    // QSaveFile writes beside the old file and renames it over only on commit().
    QSaveFile out(path_);
    // Unbuffered, so that a full disk is seen at the write below rather than at commit().
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        ReportWriteFailure(out.errorString());
        return false;
    }
    // A short write is no error to Qt and leaves errorString() empty; the next write, with
    // nothing more written, fails and says why (a full disk).
    qint64 done = 0;
    while (done < bytes->size()) {
        const qint64 n = out.write(bytes->constData() + done, bytes->size() - done);
        if (n <= 0)
            break;
        done += n;
    }
    if (done != bytes->size()) {
        const QString reason = out.errorString();
        out.cancelWriting();
        ReportWriteFailure(reason);
        return false;
    }
    if (beforeReplace_ && !beforeReplace_()) {
        out.cancelWriting();
        ReportWriteFailure(QStringLiteral("the write was interrupted"));
        return false;
    }
    if (!out.commit()) {
        ReportWriteFailure(out.errorString());
        return false;
    }
    return true;
}

void CSkinFile::ReportWriteFailure(const QString& reason) {
    if (failureToldFor_ == path_)
        return;
    failureToldFor_ = path_;
    Report(QStringLiteral("cannot write skin file %1 (%2); the looks of this run stay in memory")
               .arg(path_, reason));
}
