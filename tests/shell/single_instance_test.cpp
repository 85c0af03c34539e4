// The one-instance claim: a second claim over the same path reaches the first and ends; a
// claim left by a dead process, or a socket file nobody listens on, never blocks a start.
#include "shell/single_instance.h"

#include <QFile>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

TEST(SingleInstance, SecondClaimBringsTheFirstForward) {
    QTemporaryDir dir;
    SingleInstance first(SocketPath(dir));
    ASSERT_EQ(first.ClaimOrForward(0), SingleInstance::Claim::First)
        << first.Warning().toStdString();
    EXPECT_TRUE(first.Warning().isEmpty()) << first.Warning().toStdString();
    QSignalSpy activated(&first, &SingleInstance::activationRequested);

    SingleInstance second(SocketPath(dir));
    EXPECT_EQ(second.ClaimOrForward(2000), SingleInstance::Claim::Forwarded);
    EXPECT_TRUE(activated.wait(5000));
    EXPECT_EQ(activated.count(), 1);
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

    SingleInstance instance(path);
    EXPECT_EQ(instance.ClaimOrForward(0), SingleInstance::Claim::First);
    EXPECT_TRUE(instance.Warning().isEmpty()) << instance.Warning().toStdString();
    // And it listens: a later start reaches it.
    SingleInstance later(path);
    EXPECT_EQ(later.ClaimOrForward(2000), SingleInstance::Claim::Forwarded);
}

TEST(SingleInstance, AHolderThatDoesNotAnswerIsToldNotForwarded) {
    QTemporaryDir dir;
    const QString path = SocketPath(dir);
    // A live holder (this process) that never listens.
    QLockFile holder(path + QStringLiteral(".lock"));
    holder.setStaleLockTime(0);
    ASSERT_TRUE(holder.tryLock(0));

    SingleInstance instance(path);
    EXPECT_EQ(instance.ClaimOrForward(300), SingleInstance::Claim::Unreachable);
    EXPECT_TRUE(instance.Warning().contains(QString::number(getpid())))
        << instance.Warning().toStdString();
}

TEST(SingleInstance, NoWritableFolderStillStarts) {
    SingleInstance instance(QStringLiteral("/nonexistent-quorin-folder/quorin-test"));
    EXPECT_EQ(instance.ClaimOrForward(0), SingleInstance::Claim::First);
    EXPECT_FALSE(instance.Warning().isEmpty());
}

} // namespace
