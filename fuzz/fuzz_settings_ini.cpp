// readSettings on an arbitrary UnitDesk.ini, through the real INI store, as at start-up.
//
// Each input is written as the settings file, read through IniSettingsStore and must never crash
// or hang. readSettings must agree with the converters on the texts the store hands out; a
// record it reads must come back the same after writeSettings to an empty file and a read of
// that file through a new store.
//
// The files live in a folder under TMPDIR (ci/fuzz.sh points it at a memory file system) that is
// made once; each input costs a handful of system calls of its own besides those of the store.

#include "settings_check.h"

#include "platform/qt/ini_settings_store.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Place
{
    QString folder; // for IniSettingsStore
    QByteArray file; // its UnitDesk.ini, for the system calls
};

Place readPlace;
Place copyPlace;
time_t fileTime = 1'000'000'000;

Place makePlace(const QTemporaryDir &root, const QString &name)
{
    const QString folder = root.filePath(name);
    FUZZ_CHECK(QDir().mkpath(folder));
    return {folder, QFile::encodeName(QDir(folder).filePath(kSettingsApplication + ".ini"))};
}

// The INI reader caches files by name and parses one again only when its size or its time has
// changed; every file gets a time of its own, one second after the one before.
void stampAnew(int fd)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {++fileTime, 0}};
    FUZZ_CHECK(futimens(fd, times) == 0);
}

void putFile(const Place &place, QByteArrayView data)
{
    const int fd = open(place.file.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FUZZ_CHECK(fd >= 0);
    for (qsizetype done = 0; done < data.size();) {
        const ssize_t n = write(fd, data.data() + done, std::size_t(data.size() - done));
        FUZZ_CHECK(n > 0 || (n < 0 && errno == EINTR));
        done += n > 0 ? n : 0;
    }
    stampAnew(fd);
    FUZZ_CHECK(close(fd) == 0);
}

void restamp(const Place &place)
{
    const int fd = open(place.file.constData(), O_WRONLY | O_CLOEXEC);
    FUZZ_CHECK(fd >= 0);
    stampAnew(fd);
    FUZZ_CHECK(close(fd) == 0);
}

// Whether a record comes back through the file depends on the record alone, and the fuzzer
// reads the same few thousand records out of a great many files (the defaults above all), so
// each record is written and read back once. The write, with its lock file, temporary file and
// two flushes to the disk, cost three times as much as the read before it. The set holds the
// records' texts, a few megabytes at most; it starts afresh if it ever grows past 64 MB.
bool firstTimeWritten(const AppSettings &record)
{
    static std::unordered_set<QString> written;
    static qsizetype bytes = 0;
    QString texts;
    for (const SettingEntry &entry : kSettingEntries)
        texts += settingText(entry, record) + QChar(u'\0');
    if (written.contains(texts))
        return false;
    if (bytes > 64 * 1024 * 1024) {
        written.clear();
        bytes = 0;
    }
    bytes += texts.size() * qsizetype(sizeof(QChar));
    written.insert(std::move(texts));
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The program reads its settings with the application object up, and with it every type
    // that Qt's own INI reading could decode a value into; the store must decode none of them.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // File times are compared on every read; a fixed zone spares the C library a look at
    // /etc/localtime each time one is converted.
    qputenv("TZ", "UTC");
    // Qt's warnings about what it could not make of a file ("invalid type" and the like) are
    // expected by the thousand; a fatal message still aborts.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    static QTemporaryDir root;
    FUZZ_CHECK(root.isValid());
    readPlace = makePlace(root, QStringLiteral("read"));
    copyPlace = makePlace(root, QStringLiteral("copy"));
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = root.filePath(QStringLiteral("runtime"));
        FUZZ_CHECK(QDir().mkpath(runtime));
        FUZZ_CHECK(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                      | QFileDevice::ExeOwner));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    putFile(readPlace, QByteArrayView(data, qsizetype(size)));
    fuzzing::ExpectedRead read;
    {
        IniSettingsStore store(kSettingsApplication, readPlace.folder);
        read = fuzzing::checkRead(store, fuzzing::sentinelRecord());
    }
    if (read.ok && firstTimeWritten(read.settings)) {
        // Written into an empty file, then parsed again from the disk by a new store: the
        // restamp keeps the reader from taking the writer's parse out of Qt's cache.
        FUZZ_CHECK(unlink(copyPlace.file.constData()) == 0 || errno == ENOENT);
        {
            IniSettingsStore store(kSettingsApplication, copyPlace.folder);
            FUZZ_CHECK(writeSettings(store, read.settings));
        }
        restamp(copyPlace);
        IniSettingsStore store(kSettingsApplication, copyPlace.folder);
        AppSettings back;
        back.intOrigLayout = read.settings.intOrigLayout;
        FUZZ_CHECK(readSettings(store, back));
        FUZZ_CHECK(back == read.settings);
    }
    return 0;
}
