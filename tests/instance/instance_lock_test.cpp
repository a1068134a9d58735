// The lock that stands in for the session bus: which folders it trusts, and that only a live
// holder keeps it.
#include "platform/qt/instance_lock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

class InstanceLockTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void privateFolder_data();
    void privateFolder();
    void lockFolders_data();
    void lockFolders();
    void cacheFolder_data();
    void cacheFolder();
    void onlyALiveHolderKeepsTheLock();
    void aLockThatCannotBeHadIsNotARunningInstance_data();
    void aLockThatCannotBeHadIsNotARunningInstance();
};

namespace {

// A user id that is not ours, for folders another user made; only root can give one away.
constexpr uid_t kOtherUser = 65534;

bool makeFolder(const QString &path, mode_t mode)
{
    return ::mkdir(QFile::encodeName(path).constData(), mode) == 0
           && ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

bool giveAway(const QString &path)
{
    return ::chown(QFile::encodeName(path).constData(), kOtherUser, kOtherUser) == 0;
}

// What a case makes: "private", "open" (mode 0755), "foreign" (another user's, mode 0700),
// "foreign open", "link" (a symbolic link to a private folder), "file", "missing".
QString make(const QString &root, const QString &kind)
{
    const QString path = root + QStringLiteral("/case");
    if (kind == QLatin1String("private"))
        makeFolder(path, 0700);
    else if (kind == QLatin1String("open"))
        makeFolder(path, 0755);
    else if (kind == QLatin1String("foreign"))
        makeFolder(path, 0700) && giveAway(path);
    else if (kind == QLatin1String("foreign open"))
        makeFolder(path, 0755) && giveAway(path);
    else if (kind == QLatin1String("link"))
        makeFolder(root + QStringLiteral("/target"), 0700)
            && QFile::link(root + QStringLiteral("/target"), path);
    else if (kind == QLatin1String("file"))
        QFile(path).open(QIODevice::WriteOnly);
    return path;
}

} // namespace

void InstanceLockTest::privateFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("ours, mode 0700") << "private" << true;
    QTest::newRow("ours, open to others") << "open" << false;
    QTest::newRow("another user's") << "foreign" << false;
    QTest::newRow("another user's, open") << "foreign open" << false;
    QTest::newRow("a link to ours") << "link" << false;
    QTest::newRow("a file") << "file" << false;
    QTest::newRow("missing") << "missing" << false;
}

void InstanceLockTest::privateFolder()
{
    QFETCH(QString, kind);
    QFETCH(bool, trusted);
    if (kind.startsWith(QLatin1String("foreign")) && ::geteuid() != 0)
        QSKIP("only root can make a folder that another user owns");
    QTemporaryDir root;
    QCOMPARE(isPrivateFolder(make(root.path(), kind)), trusted);
}

void InstanceLockTest::lockFolders_data()
{
    QTest::addColumn<QString>("runtime"); // what XDG_RUNTIME_DIR is: a kind, or "unset"
    QTest::addColumn<QString>("temporary"); // what is already at tmp/mensura-UID
    // The folders locked, in order: "temporary", "cache", "runtime".
    QTest::addColumn<QStringList>("expected");
    const QStringList temporaryAndRuntime{"temporary", "runtime"};
    const QStringList temporary{"temporary"};
    const QStringList cacheAndRuntime{"cache", "runtime"};
    const QStringList cache{"cache"};
    QTest::newRow("runtime folder") << "private"
                                    << "missing" << temporaryAndRuntime;
    QTest::newRow("runtime folder, temporary one ours already") << "private"
                                                                << "private" << temporaryAndRuntime;
    QTest::newRow("no runtime folder: made") << "unset"
                                             << "missing" << temporary;
    QTest::newRow("no runtime folder: ours already") << "unset"
                                                     << "private" << temporary;
    QTest::newRow("runtime folder open to others") << "open"
                                                   << "missing" << temporary;
    QTest::newRow("runtime folder a link") << "link"
                                           << "missing" << temporary;
    QTest::newRow("temporary one made by another user") << "unset"
                                                        << "foreign open" << cache;
    QTest::newRow("temporary one a link") << "unset"
                                          << "link" << cache;
    QTest::newRow("temporary one open to others") << "unset"
                                                  << "open" << cache;
    QTest::newRow("temporary one open to others, runtime folder") << "private"
                                                                  << "open" << cacheAndRuntime;
}

// Every start of one user must lock one same folder first, whatever its environment: a start
// with a runtime folder and one without (as from an ssh shell) agree on the user's own folder.
void InstanceLockTest::lockFolders()
{
    QFETCH(QString, runtime);
    QFETCH(QString, temporary);
    QFETCH(QStringList, expected);
    if (temporary.startsWith(QLatin1String("foreign")) && ::geteuid() != 0)
        QSKIP("only root can make a folder that another user owns");
    QTemporaryDir root;
    QDir(root.path()).mkdir(QStringLiteral("runtime"));
    QDir(root.path()).mkdir(QStringLiteral("tmp"));
    const QString tmp = root.filePath(QStringLiteral("tmp"));
    const QString runtimePath = make(root.filePath(QStringLiteral("runtime")), runtime);
    // make() puts its case at tmp/case; the temporary folder has its own name.
    const QString temporaryPath = QStringLiteral("%1/mensura-%2").arg(tmp).arg(::getuid());
    if (temporary != QLatin1String("missing"))
        QVERIFY(QFile::rename(make(tmp, temporary), temporaryPath));
    const QString cachePath = root.filePath(QStringLiteral("cache"));

    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    const QByteArray oldTmp = qgetenv("TMPDIR");
    const QByteArray oldCache = qgetenv("XDG_CACHE_HOME");
    if (runtime == QLatin1String("unset"))
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimePath));
    qputenv("TMPDIR", QFile::encodeName(tmp));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cachePath));
    const QStringList folders = instanceLockFolders();
    // The user's own folder does not depend on the session's variables.
    qunsetenv("XDG_RUNTIME_DIR");
    const QStringList withoutSession = instanceLockFolders();
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    qputenv("TMPDIR", oldTmp);
    qputenv("XDG_CACHE_HOME", oldCache);

    QStringList want;
    for (const QString &name : expected) {
        want << (name == QLatin1String("temporary") ? temporaryPath
                 : name == QLatin1String("cache")   ? cachePath + QStringLiteral("/mensura")
                                                    : runtimePath);
    }
    QCOMPARE(folders, want);
    QCOMPARE(withoutSession.value(0), want.value(0));
    for (const QString &folder : folders)
        QVERIFY(isPrivateFolder(folder));
}

void InstanceLockTest::cacheFolder_data()
{
    // What stands at the cache folder's mensura beforehand, and whether it is used.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("nothing: made") << "missing" << true;
    QTest::newRow("ours, mode 0700") << "private" << true;
    QTest::newRow("ours, open to others") << "open" << false;
    QTest::newRow("a link to ours") << "link" << false;
    QTest::newRow("a file") << "file" << false;
    if (::getuid() == 0)
        QTest::newRow("another user's") << "foreign" << false;
}

void InstanceLockTest::cacheFolder()
{
    QFETCH(QString, kind);
    QFETCH(bool, trusted);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The cache folder itself need not be there yet.
    const QString cache = root.filePath(QStringLiteral("cache"));
    const QString expected = cache + QStringLiteral("/mensura");
    if (kind != QLatin1String("missing")) {
        QVERIFY(makeFolder(cache, 0700));
        QVERIFY(QFile::rename(make(root.path(), kind), expected));
    }
    const QByteArray old = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache));
    const QString folder = privateCacheFolder();
    qputenv("XDG_CACHE_HOME", old);
    QCOMPARE(folder, trusted ? expected : QString());
    if (trusted)
        QVERIFY(isPrivateFolder(folder));
}

void InstanceLockTest::onlyALiveHolderKeepsTheLock()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mensura.lock"));
    {
        InstanceLock first;
        QCOMPARE(first.tryLock(path), InstanceLock::State::Held);
        InstanceLock second;
        QCOMPARE(second.tryLock(path), InstanceLock::State::HeldByOther);
    }
    {
        // Freed with its holder.
        InstanceLock after;
        QCOMPARE(after.tryLock(path), InstanceLock::State::Held);
    }
    // A holder killed outright leaves nothing that blocks.
    QProcess holder;
    holder.start(QStringLiteral("flock"),
                 {QStringLiteral("--exclusive"), QStringLiteral("--no-fork"), path,
                  QStringLiteral("sleep"), QStringLiteral("60")});
    if (!holder.waitForStarted())
        QSKIP("util-linux's flock is not installed");
    // Each probe lets go at once, so the holder gets the lock as soon as it asks.
    const auto probe = [&path] {
        return InstanceLock().tryLock(path);
    };
    QTRY_COMPARE(probe(), InstanceLock::State::HeldByOther);
    ::kill(pid_t(holder.processId()), SIGKILL);
    QVERIFY(holder.waitForFinished());
    QCOMPARE(probe(), InstanceLock::State::Held);
}

void InstanceLockTest::aLockThatCannotBeHadIsNotARunningInstance_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder in its place") << "folder";
    QTest::newRow("a link in its place") << "link";
    QTest::newRow("its folder missing") << "missing";
}

void InstanceLockTest::aLockThatCannotBeHadIsNotARunningInstance()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("mensura.lock"));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("mensura.lock")));
    else if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")), path));
    else
        path = dir.filePath(QStringLiteral("gone/mensura.lock"));
    InstanceLock lock;
    QCOMPARE(lock.tryLock(path), InstanceLock::State::Unavailable);
}

QTEST_GUILESS_MAIN(InstanceLockTest)
#include "instance_lock_test.moc"
