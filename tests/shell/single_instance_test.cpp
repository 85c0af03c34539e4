// The one-instance claim: a second claim over the same path reaches the first and ends; a
// claim left by a dead process, or a socket file nobody listens on, never blocks a start; a
// holder that does not answer (hung, or ending) is never taken for a hand-over.
#include "shell/single_instance.h"

#include <QFile>
#include <QLocalServer>
#include <QLockFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include <sys/wait.h>
#include <unistd.h>

namespace {

QString SocketPath(const QTemporaryDir& dir) {
    return dir.filePath(QStringLiteral("quorin-test"));
}

// The id of a process that has just ended.
pid_t DeadPid() {
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

// The claim's lock held by a live holder (this process), as one that does not answer keeps it.
void HoldLiveLock(QLockFile& lock) {
    lock.setStaleLockTime(0);
    ASSERT_TRUE(lock.tryLock(0));
}

// A claim against that holder: not forwarded, and the warning names the holder's process.
void ExpectUnanswered(const QString& path) {
    SingleInstance instance(path);
    EXPECT_EQ(instance.ClaimOrForward(300), SingleInstance::Claim::Unreachable);
    EXPECT_TRUE(instance.Warning().contains(QString::number(getpid())))
        << instance.Warning().toStdString();
}

// The running program: a claim made and answered from an event loop of its own, as the
// program's window answers while a second start waits for it.
class RunningHolder {
public:
    explicit RunningHolder(const QString& path) {
        context_.moveToThread(&thread_);
        thread_.start();
        QMetaObject::invokeMethod(
            &context_,
            [this, path] {
                instance_ = std::make_unique<SingleInstance>(path);
                QObject::connect(instance_.get(), &SingleInstance::activationRequested,
                                 [this] { ++activations_; });
                claim_ = instance_->ClaimOrForward(0);
                warning_ = instance_->Warning();
            },
            Qt::BlockingQueuedConnection);
    }
    ~RunningHolder() {
        QMetaObject::invokeMethod(
            &context_, [this] { instance_.reset(); }, Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }

    SingleInstance::Claim claim() const { return claim_; }
    QString warning() const { return warning_; }
    int activations() const { return activations_; }

private:
    QThread thread_;
    QObject context_;
    std::unique_ptr<SingleInstance> instance_;
    SingleInstance::Claim claim_ = SingleInstance::Claim::Unreachable;
    QString warning_;
    std::atomic<int> activations_ = 0;
};

TEST(SingleInstance, SecondClaimBringsTheFirstForward) {
    QTemporaryDir dir;
    RunningHolder first(SocketPath(dir));
    ASSERT_EQ(first.claim(), SingleInstance::Claim::First) << first.warning().toStdString();
    EXPECT_TRUE(first.warning().isEmpty()) << first.warning().toStdString();

    SingleInstance second(SocketPath(dir));
    EXPECT_EQ(second.ClaimOrForward(5000), SingleInstance::Claim::Forwarded)
        << second.Warning().toStdString();
    // The holder answers after it was asked forward, so the request is in by now.
    EXPECT_EQ(first.activations(), 1);
}

// A holder whose socket takes the connection but who never answers: hung, or past its event
// loop and ending. Telling the user its window came forward would be a lie.
TEST(SingleInstance, AHolderThatTakesTheConnectionButNeverAnswersIsNotForwarded) {
    QTemporaryDir dir;
    const QString path = SocketPath(dir);
    QLockFile holder(path + QStringLiteral(".lock"));
    ASSERT_NO_FATAL_FAILURE(HoldLiveLock(holder));
    QLocalServer silent; // listens, but nothing here runs an event loop to answer
    ASSERT_TRUE(silent.listen(path)) << silent.errorString().toStdString();

    ExpectUnanswered(path);
}

// The holder's window has closed and it commits its files, its event loop over, while a later
// start waits: the later start takes the claim once the holder lets it go, instead of handing
// over to a window that is gone.
TEST(SingleInstance, AStartWhileTheHolderEndsTakesTheClaimOnceFree) {
    QTemporaryDir dir;
    const QString path = SocketPath(dir);
    auto holder = std::make_unique<SingleInstance>(path);
    ASSERT_EQ(holder->ClaimOrForward(0), SingleInstance::Claim::First);

    // The later start waits on a thread of its own; the holder lets its claim go meanwhile.
    SingleInstance::Claim claim = SingleInstance::Claim::Unreachable;
    QString warning;
    std::unique_ptr<QThread> later(QThread::create([&] {
        SingleInstance instance(path);
        claim = instance.ClaimOrForward(10000);
        warning = instance.Warning();
    }));
    later->start();
    QThread::msleep(300);
    holder.reset();
    later->wait();
    EXPECT_EQ(claim, SingleInstance::Claim::First) << warning.toStdString();
}

TEST(SingleInstance, TheClaimEndsWithItsHolder) {
    QTemporaryDir dir;
    {
        SingleInstance first(SocketPath(dir));
        ASSERT_EQ(first.ClaimOrForward(0), SingleInstance::Claim::First);
    }
    SingleInstance next(SocketPath(dir));
    EXPECT_EQ(next.ClaimOrForward(0), SingleInstance::Claim::First);
    EXPECT_TRUE(next.Warning().isEmpty()) << next.Warning().toStdString();
}

TEST(SingleInstance, AKilledHoldersLockAndSocketDoNotBlockAStart) {
    QTemporaryDir dir;
    const QString path = SocketPath(dir);
    // What kill -9 leaves: the lock naming a dead process and the socket file.
    QFile lock(path + QStringLiteral(".lock"));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray::number(DeadPid()) + "\nquorin\n\n");
    lock.close();
    QFile socketFile(path);
    ASSERT_TRUE(socketFile.open(QIODevice::WriteOnly));
    socketFile.close();

    RunningHolder instance(path);
    EXPECT_EQ(instance.claim(), SingleInstance::Claim::First);
    EXPECT_TRUE(instance.warning().isEmpty()) << instance.warning().toStdString();
    // And it listens: a later start reaches it.
    SingleInstance later(path);
    EXPECT_EQ(later.ClaimOrForward(5000), SingleInstance::Claim::Forwarded)
        << later.Warning().toStdString();
}

TEST(SingleInstance, AHolderThatDoesNotAnswerIsToldNotForwarded) {
    QTemporaryDir dir;
    const QString path = SocketPath(dir);
    // A live holder (this process) that never listens.
    QLockFile holder(path + QStringLiteral(".lock"));
    ASSERT_NO_FATAL_FAILURE(HoldLiveLock(holder));

    ExpectUnanswered(path);
}

TEST(SingleInstance, NoWritableFolderStillStarts) {
    SingleInstance instance(QStringLiteral("/nonexistent-quorin-folder/quorin-test"));
    EXPECT_EQ(instance.ClaimOrForward(0), SingleInstance::Claim::First);
    EXPECT_FALSE(instance.Warning().isEmpty());
}

} // namespace
