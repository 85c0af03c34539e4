#include "platform/skin/skin_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>

CSkinFile::CSkinFile() = default;

CSkinFile::~CSkinFile() {
    if (open_)
        Close(commitOnClose_);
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
    std::fprintf(stderr, "quorin: %s\n", line.toLocal8Bit().constData());
}

void CSkinFile::Open(const QString& path) {
    if (open_)
        Close(false);
    path_ = path;
    storage_ = CompoundStorage();
    open_ = true;

    QFile file(path);
    if (!file.exists()) {
        WriteFile(storage_);
        return;
    }
    QString reason;
    std::optional<CompoundStorage> read;
    if (file.open(QIODevice::ReadOnly))
        read = ReadCompoundFile(file.readAll(), &reason);
    else
        reason = file.errorString();
    file.close();
    if (read) {
        storage_ = std::move(*read);
        return;
    }
    // Start-up never fails on a bad skin: keep the bytes aside for whoever wants them.
    const QString aside = path + QStringLiteral(".bad");
    QFile::remove(aside);
    if (QFile::rename(path, aside))
        Report(
            QStringLiteral("skin file %1 is not a readable compound file (%2); moved aside as %3")
                .arg(path, reason, aside));
    else
        Report(
            QStringLiteral("skin file %1 is not a readable compound file (%2) and cannot be moved "
                           "aside; its looks stay in memory")
                .arg(path, reason));
    if (!QFile::exists(path))
        WriteFile(storage_);
    else
        writeFailureTold_ = true; // the line above said so already
}

bool CSkinFile::Close(bool commit) {
    if (!open_)
        return true;
    bool ok = true;
    if (commit) {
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
        if (static_cast<int>(streamNames_.size()) >= kMaxStreams)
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
    const std::optional<QByteArray> bytes = WriteCompoundFile(root);
    if (!bytes) {
        ReportWriteFailure(QStringLiteral("the compound file could not be built"));
        return false;
    }
    // QSaveFile writes beside the old file and renames it over only on commit().
    QSaveFile out(path_);
    if (!out.open(QIODevice::WriteOnly)) {
        ReportWriteFailure(out.errorString());
        return false;
    }
    if (out.write(*bytes) != bytes->size()) {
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
    if (writeFailureTold_)
        return;
    writeFailureTold_ = true;
    Report(QStringLiteral("cannot write skin file %1 (%2); the looks of this run stay in memory")
               .arg(path_, reason));
}
