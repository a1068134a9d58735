#include "platform/qt/instance_lock.h"

#include "platform/qt/xdg_dirs.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

bool isPrivateFolder(const QString &path)
{
    struct stat info
    {
    };
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & 07777) == 0700;
}

QString privateTemporaryFolder()
{
    // The temporary folder is shared with every user, so whoever made this name first owns it:
    // it counts only when that was this user, with nobody else let in.
    const QString folder = QDir::temp().filePath(QStringLiteral("mensura-%1").arg(::getuid()));
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    return isPrivateFolder(folder) ? folder : QString();
}

QString privateCacheFolder()
{
    const QString cache = xdgCacheHome();
    // The base folder as the XDG specification makes it, for this user alone.
    ::mkdir(QFile::encodeName(cache).constData(), 0700);
    const QString folder = QDir(cache).filePath(QStringLiteral("mensura"));
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    return isPrivateFolder(folder) ? folder : QString();
}

QString privateSessionFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime) ? QDir::cleanPath(runtime)
                                                                     : QString();
}

QStringList instanceLockFolders()
{
    QStringList folders;
    QString user = privateTemporaryFolder();
    if (user.isEmpty())
        user = privateCacheFolder();
    if (!user.isEmpty())
        folders << user;
    const QString session = privateSessionFolder();
    if (!session.isEmpty() && !folders.contains(session))
        folders << session;
    return folders;
}

InstanceLock::~InstanceLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

InstanceLock::State InstanceLock::tryLock(const QString &path)
{
    if (m_fd >= 0)
        return State::Held;
    // The file is never removed: a later start locks the same file, so two starts cannot each
    // hold a lock on a file of their own.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return State::Unavailable;
    int result;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        m_fd = fd;
        return State::Held;
    }
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return held ? State::HeldByOther : State::Unavailable;
}
