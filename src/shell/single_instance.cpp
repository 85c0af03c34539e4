#include "shell/single_instance.h"

#include "platform/paths.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <algorithm>

#include <unistd.h>

namespace {

constexpr char kActivate[] = "activate\n";
// The holder's answer once its window was asked forward. Without it a connection the kernel
// took for a holder that is ending (or hung) would pass for a hand-over, and the second start
// would end without any window left.
constexpr char kActivated[] = "activated\n";

QString Canonical(const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

} // namespace

SingleInstance::SingleInstance(const QString& path)
    : path_(path), lock_(path + QStringLiteral(".lock")) {
    // The claim lasts as long as the process: only a dead holder makes it stale.
    lock_.setStaleLockTime(0);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &SingleInstance::AnswerConnection);
}

QString SingleInstance::DefaultPath() {
    // What two instances must not share: the user folder (skins, kept progress), the settings
    // and the data root the progress belongs to.
    const QByteArray key =
        (Canonical(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)) +
         QLatin1Char('\n') +
         Canonical(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)) +
         QLatin1Char('\n') + Canonical(QString::fromStdString(platform::DataRoot())))
            .toUtf8();
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir())
        return runtime + QStringLiteral("/quorin-") + hash;
    // The temporary folder is shared by every user: the user's id keeps the names apart.
    return QDir::tempPath() + QStringLiteral("/quorin-%1-").arg(getuid()) + hash;
}

SingleInstance::Claim SingleInstance::ClaimOrForward(int waitMs) {
    const QDeadlineTimer deadline(waitMs);
    while (true) {
        if (lock_.tryLock(0)) {
            Listen();
            return Claim::First;
        }
        if (lock_.error() != QLockFile::LockFailedError) {
            warning_ = QStringLiteral("cannot make the lock file %1: a second Quorin over the "
                                      "same user folder would not be noticed")
                           .arg(lock_.fileName());
            return Claim::First;
        }
        if (Forward(deadline))
            return Claim::Forwarded;
        if (deadline.hasExpired())
            break;
        // The holder may be between its claim and its socket, still starting, or ending.
        QThread::msleep(100);
    }
    qint64 pid = 0;
    QString host, app;
    lock_.getLockInfo(&pid, &host, &app);
    warning_ =
        QStringLiteral("Quorin (process %1) holds this user folder and does not answer").arg(pid);
    return Claim::Unreachable;
}

bool SingleInstance::Forward(const QDeadlineTimer& deadline) {
    QLocalSocket socket;
    socket.connectToServer(path_);
    if (!socket.waitForConnected(500))
        return false;
    socket.write(kActivate);
    socket.flush();
    // A holder still starting answers once its event loop runs, so the wait may last the whole
    // deadline; a holder that ends meanwhile drops the connection, and its claim is free to take.
    const QDeadlineTimer answer(std::max<qint64>(deadline.remainingTime(), 500));
    while (!socket.canReadLine() && !answer.hasExpired() &&
           socket.waitForReadyRead(static_cast<int>(std::max<qint64>(answer.remainingTime(), 1)))) {
    }
    const bool answered = socket.canReadLine() && socket.readLine(64) == kActivated;
    socket.abort();
    return answered;
}

void SingleInstance::Listen() {
    // A socket left by a killed holder: the lock, which is ours now, says nobody listens.
    QLocalServer::removeServer(path_);
    if (!server_.listen(path_))
        warning_ = QStringLiteral("cannot listen on %1 (%2): a second start will not bring "
                                  "this window forward")
                       .arg(path_, server_.errorString());
}

void SingleInstance::AnswerConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        // Only a whole request counts; anything else from the socket is ignored.
        const auto read = [this, socket] {
            while (socket->canReadLine()) {
                if (socket->readLine(64) == kActivate) {
                    Q_EMIT activationRequested();
                    if (socket->state() == QLocalSocket::ConnectedState)
                        socket->write(kActivated);
                }
            }
            if (socket->bytesAvailable() > 64)
                socket->abort();
        };
        connect(socket, &QLocalSocket::readyRead, this, read);
        // A request that arrives with the hang-up is read before the socket goes.
        connect(socket, &QLocalSocket::disconnected, this, [socket, read] {
            read();
            socket->deleteLater();
        });
        read();
    }
}
