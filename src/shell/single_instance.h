#pragma once

// One running Quorin per user folder and data root. Two windows over the same Skins folder,
// settings and kept progress would each commit their own copy at close, the last writer
// silently undoing the other; so a second start hands its turn to the first, whose window comes
// forward, and ends. The claim is a lock file (a killed instance's lock is found stale by its
// process id); the hand-over is a local socket beside it.

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

class SingleInstance : public QObject {
    Q_OBJECT

public:
    enum class Claim {
        First,       // this process runs; later starts reach it
        Forwarded,   // another process runs and was asked to come forward
        Unreachable, // another process holds the claim but does not answer
    };

    // `path` names the socket; the lock file is `path` + ".lock".
    explicit SingleInstance(const QString& path);

    // Claims the user folder, or asks its holder to come forward, trying for up to `waitMs`
    // while the holder is starting (it answers once its event loop runs) or ending (its claim
    // is then taken over). Forwarded only once the holder answered. A claim that cannot be made
    // at all (no writable runtime folder) is no reason to refuse a start: the result is then
    // First, and Warning() says why.
    Claim ClaimOrForward(int waitMs = 30000);

    // Why this process runs unguarded, or why it could not reach the holder; "" otherwise.
    QString Warning() const { return warning_; }

    // Where the socket of this user's Quorin over its user folder and data root lives:
    // $XDG_RUNTIME_DIR, or the temporary folder with the user's id in the name.
    static QString DefaultPath();

Q_SIGNALS:
    // A later start asked for the window.
    void activationRequested();

private:
    // Asks the holder to come forward; true once it answered that it did.
    bool Forward(const QDeadlineTimer& deadline);
    void Listen();
    void AnswerConnection();

    QString path_;
    QLockFile lock_;
    QLocalServer server_;
    QString warning_;
};
