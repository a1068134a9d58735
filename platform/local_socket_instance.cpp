#include "platform/local_socket_instance.h"

#include <QDir>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace {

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

LocalSocketInstance::LocalSocketInstance(const QString &name, QString folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder.isEmpty() ? defaultFolder() : std::move(folder))
    , m_name(name)
    , m_lock(QDir(m_folder).filePath(name + QStringLiteral(".lock")))
{
    // A running instance holds its lock however long it runs; only a dead holder frees it.
    m_lock.setStaleLockTime(0);
    connect(&m_server, &QLocalServer::newConnection, this, &LocalSocketInstance::onNewConnection);
}

LocalSocketInstance::~LocalSocketInstance()
{
    m_server.close();
    if (m_lock.isLocked())
        m_lock.unlock();
}

QString LocalSocketInstance::lockPath() const
{
    return QDir(m_folder).filePath(m_name + QStringLiteral(".lock"));
}

QString LocalSocketInstance::socketPath() const
{
    return QDir(m_folder).filePath(m_name + QStringLiteral(".socket"));
}

bool LocalSocketInstance::tryLock()
{
    if (!m_lock.tryLock(0)) {
        // Only a live holder stops this start; where no lock can be made at all the program
        // runs without one rather than not at all.
        return m_lock.error() != QLockFile::LockFailedError;
    }
    // Only the holder of the lock may clear a socket that a dead instance left.
    QLocalServer::removeServer(socketPath());
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    m_server.listen(socketPath());
    return true;
}

bool LocalSocketInstance::activateRunning()
{
    // Two starts at the same moment: the winner may not be listening yet.
    for (int attempt = 0; attempt < 20; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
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

void LocalSocketInstance::setActivationHandler(std::function<void()> handler)
{
    m_activationHandler = std::move(handler);
}

void LocalSocketInstance::onNewConnection()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto readRequest = [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > 64)
                    socket->abort();
                return;
            }
            if (socket->readLine(64) == activateRequest && m_activationHandler)
                m_activationHandler();
            socket->disconnectFromServer();
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequest);
        readRequest();
    }
}
