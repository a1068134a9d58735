/*
 * A lock file decides which process is the running instance, and a local socket beside it carries
 * the wish of a later start. tryLock() comes first: the process that gets the lock listens on the
 * socket, and one that does not can call activateRunning(), whose line onNewConnection() turns
 * into activationRequested in the winner. Two starts meet only when folder and name are the same
 * for both.
 */
#include "platform/single_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace {

// The newline is part of the request: the receiver waits for it and compares the line with it
// included.
constexpr char activateRequest[] = "activate\n";

QString defaultFolder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) {
        dir = QDir::temp().filePath(QStringLiteral("mensura-%1").arg(getuid()));
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                       | QFileDevice::ExeOwner);
    }
    return dir;
}

} // namespace

// The lock's path is built from m_folder, so the class must declare m_folder before m_lock.
SingleInstance::SingleInstance(const QString &name, QString folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder.isEmpty() ? defaultFolder() : std::move(folder))
    , m_name(name)
    , m_lock(QDir(m_folder).filePath(name + QStringLiteral(".lock")))
{
    // A running instance holds its lock however long it runs; only a dead holder frees it.
    m_lock.setStaleLockTime(0);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::onNewConnection);
}

SingleInstance::~SingleInstance()
{
    // Closed while the lock is still held: after the unlock, the socket at this path may already
    // be a new holder's.
    m_server.close();
    if (m_lock.isLocked())
        m_lock.unlock();
}

QString SingleInstance::lockPath() const
{
    return QDir(m_folder).filePath(m_name + QStringLiteral(".lock"));
}

QString SingleInstance::socketPath() const
{
    return QDir(m_folder).filePath(m_name + QStringLiteral(".socket"));
}

bool SingleInstance::tryLock()
{
    if (!m_lock.tryLock(0))
        return false;
    // Only the holder of the lock may clear a socket that a dead instance left.
    QLocalServer::removeServer(socketPath());
    // The option takes effect only when set before listen().
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.listen(socketPath());
    return true;
}

bool SingleInstance::activateRunning()
{
    // Two starts at the same moment: the winner may not be listening yet.
    for (int attempt = 0; attempt < 20; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        // With both waits used up, 20 attempts of 250 + 100 ms end after about 7 seconds.
        if (socket.waitForConnected(250)) {
            socket.write(activateRequest);
            const bool sent = socket.waitForBytesWritten(250);
            socket.disconnectFromServer();
            return sent;
        }
        QThread::msleep(100);
    }
    return false;
}

void SingleInstance::onNewConnection()
{
    // One signal may stand for several waiting connections, so all are taken.
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto readRequest = [this, socket] {
            // A request may come in pieces: "acti" stays buffered until the next readyRead, but
            // over 64 bytes without a newline end the connection.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > 64)
                    socket->abort();
                return;
            }
            if (socket->readLine(64) == activateRequest)
                Q_EMIT activationRequested();
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequest);
        // Bytes that came before the connect above may bring no further readyRead.
        readRequest();
    }
}
