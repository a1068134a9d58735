/*
 * Both lookups share one rule and read the environment afresh on each call, so changes made by the
 * two environment-repairing functions show in later results.
 */
#include "platform/qt/xdg_dirs.h"

#include <QDir>

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

QString baseFolder(const char *variable, const QString &underHome)
{
    const QString value = qEnvironmentVariable(variable);
    // An unset or empty variable fails this test too and takes the default.
    if (QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::home().filePath(underHome);
}

} // namespace

QString xdgConfigHome()
{
    return baseFolder("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString xdgCacheHome()
{
    return baseFolder("XDG_CACHE_HOME", QStringLiteral(".cache"));
}

void ignoreRelativeXdgDirs()
{
    for (const char *variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME",
                                 "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        if (qEnvironmentVariableIsSet(variable)
            && !QDir::isAbsolutePath(qEnvironmentVariable(variable)))
            qunsetenv(variable);
    }
}

void useAbsoluteHome()
{
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/'))
        return;
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit; 16384 is then the starting size.
    std::vector<char> buffer(std::size_t(size > 0 ? size : 16384));
    struct passwd entry = {};
    struct passwd *found = nullptr;
    int error = 0;
    // ERANGE means the buffer was too small: from 16384 it doubles at most six times, to 1 MiB.
    while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found))
               == ERANGE
           && buffer.size() < (std::size_t(1) << 20))
        buffer.resize(buffer.size() * 2);
    // A user without an entry gives error 0 but a null found.
    if (error == 0 && found && found->pw_dir && found->pw_dir[0] == '/')
        qputenv("HOME", found->pw_dir);
    else
        qunsetenv("HOME");
}
