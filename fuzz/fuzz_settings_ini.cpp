// readSettings on an arbitrary UnitDesk.ini, through the real INI store, as at start-up.
//
// Each input is written as the settings file, read through IniSettingsStore and must never crash
// or hang; ci/fuzz.sh gives inputs up to 1 MB and a time limit a run that takes time in
// proportion to the square of the input's size does not keep. readSettings must agree with the
// converters on the texts the store hands out; a record it reads must come back the same after
// writeSettings to an empty file and a read of that file through a new store. And the INI text
// itself: every entry read from the input comes back the same through the writer and the reader
// (bytes that are no UTF-8 and escapes of halves of character pairs included), the writer's text
// reads and writes back as the same bytes, and the store finds what the reader read.
//
// The files live in a folder under TMPDIR (ci/fuzz.sh points it at a memory file system) that is
// made once; each input costs a handful of system calls of its own besides those of the store.

#include "settings_check.h"

#include "platform/qt/ini_settings_store.h"
#include "platform/qt/text_ini_format.h"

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

Place makePlace(const QTemporaryDir &root, const QString &name)
{
    const QString folder = root.filePath(name);
    FUZZ_CHECK(QDir().mkpath(folder));
    return {folder, QFile::encodeName(QDir(folder).filePath(kSettingsApplication + ".ini"))};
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
    FUZZ_CHECK(close(fd) == 0);
}

// What the reader makes of the text must survive the writer and the reader, and the writer's
// text is its own fixed point: a value read and written again is the same bytes.
void checkText(QByteArrayView data, SettingsStore &store)
{
    const IniEntries read = parseTextIni(data);
    const QByteArray written = writeTextIni(read);
    const IniEntries again = parseTextIni(written);
    FUZZ_CHECK(again == read);
    FUZZ_CHECK(writeTextIni(again) == written);
    // The store keeps what it reads its own way; a few of its entries, the last ones of the
    // map, must be those of the map.
    qsizetype looked = 0;
    for (auto it = read.cend(); it != read.cbegin() && looked < 16; ++looked) {
        --it;
        const qsizetype slash = it.key().indexOf(u'/');
        if (slash < 0)
            continue;
        const QString absent = QStringLiteral("absent") + QChar(1);
        FUZZ_CHECK(store.read(it.key().first(slash), it.key().sliced(slash + 1), absent)
                   == it.value());
    }
}

// Whether a record comes back through the file depends on the record alone, and the fuzzer
// reads the same few thousand records out of a great many files (the defaults above all), so
// each record is written and read back once. The write, with its lock file, temporary file and
// flush to the disk, cost three times as much as the read before it. The set holds the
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
    const QByteArrayView input(data, qsizetype(size));
    putFile(readPlace, input);
    fuzzing::ExpectedRead read;
    {
        IniSettingsStore store(kSettingsApplication, readPlace.folder);
        read = fuzzing::checkRead(store, fuzzing::sentinelRecord());
        checkText(input, store);
    }
    if (read.ok && firstTimeWritten(read.settings)) {
        // Written into an empty file, then parsed again from the disk by a new store.
        FUZZ_CHECK(unlink(copyPlace.file.constData()) == 0 || errno == ENOENT);
        {
            IniSettingsStore store(kSettingsApplication, copyPlace.folder);
            FUZZ_CHECK(writeSettings(store, read.settings));
        }
        IniSettingsStore store(kSettingsApplication, copyPlace.folder);
        AppSettings back;
        back.intOrigLayout = read.settings.intOrigLayout;
        FUZZ_CHECK(readSettings(store, back));
        FUZZ_CHECK(back == read.settings);
    }
    return 0;
}
