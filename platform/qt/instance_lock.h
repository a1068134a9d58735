#pragma once

#include <QString>
#include <QStringList>

// The program's lock where there is no session bus to hold its name.
//
// The lock file lives in a folder of this user's alone: another user who could make, replace or
// hold the file there could stop every start of the program, or pass for it.

// mensura-UID in the temporary folder, made on first use; empty when it cannot be trusted
// (another user made it first, or something else stands under its name). The same folder for
// every start of this user, whatever session it is in and whatever bus or runtime folder it has.
QString privateTemporaryFolder();

// mensura in the user's cache folder ($XDG_CACHE_HOME, else ~/.cache), made on first use: the
// user's folder for the lock when the temporary folder's cannot be trusted. Empty when it cannot
// be trusted either.
QString privateCacheFolder();

// $XDG_RUNTIME_DIR when it is set and such a folder, else empty.
QString privateSessionFolder();

// The folders the program's lock is taken in, in the order it is taken: the user's own
// (privateTemporaryFolder, else privateCacheFolder), which every start of this user agrees on,
// a start from an ssh shell with no session bus and no runtime folder as well as one from the
// desktop; then the session's runtime folder, where there is one, which a cleaner of the
// temporary folder leaves alone. Folders that cannot be trusted are left out.
QStringList instanceLockFolders();

// True when path is a directory itself (not a symbolic link to one) that this user owns and
// that nobody else may enter: mode 0700.
bool isPrivateFolder(const QString &path);

// An advisory lock on a file, held as long as the file stays open. The kernel drops it when the
// holder ends, however it ends, so no lock of a dead instance is ever left to clear away.
class InstanceLock
{
public:
    enum class State {
        Held, // this process holds the lock
        HeldByOther, // a live process holds it
        Unavailable, // no lock could be had for any other reason
    };

    InstanceLock() = default;
    ~InstanceLock();
    InstanceLock(const InstanceLock &) = delete;
    InstanceLock &operator=(const InstanceLock &) = delete;

    State tryLock(const QString &path);

private:
    int m_fd = -1;
};
