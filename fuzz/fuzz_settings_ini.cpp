// ReadSettings on an arbitrary UnitDesk.ini, through the real INI store, as at start-up.
//
// Each input is written as the settings file, read through IniSettingsStore and must never crash
// or hang. ReadSettings must agree with the converters on the texts the store hands out; a
// record it reads must come back the same after WriteSettings to an empty file and a read
// through a new store.

#include "settings_check.h"

#include "platform/ini_settings_store.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace {

QTemporaryDir *workFolder = nullptr;
qint64 inputNumber = 0;

// The INI reader caches files by name and reads one again only when its size or its time has
// changed; every file written here gets a time of its own, one second after the one before.
QString putFile(const QString &folderName, QByteArrayView data)
{
    const QString folder = workFolder->filePath(folderName);
    FUZZ_CHECK(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath(kSettingsApplication + QStringLiteral(".ini"));
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(data.data(), data.size()) == data.size());
    FUZZ_CHECK(file.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000'000 + ++inputNumber),
                                QFileDevice::FileModificationTime));
    return folder;
}

} // namespace

// A stored "@Variant(...)" may declare a list of any length, and Qt reserves room for it before
// it finds the data missing: gigabytes that a real machine never touches or refuses outright.
// Here such an allocation fails, as on a machine without the memory, instead of counting
// against the fuzzer's memory limit.
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=1024";
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The program reads its settings with the application object up, which is what a stored
    // "@Variant(...)" of a picture or a font needs.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's warnings about what it could not make of a file ("invalid type" and the like) are
    // expected by the thousand; a fatal message still aborts.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    static QTemporaryDir folder;
    FUZZ_CHECK(folder.isValid());
    workFolder = &folder;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime = folder.filePath(QStringLiteral("runtime"));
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
    const QString folder = putFile(QStringLiteral("read"), QByteArrayView(data, qsizetype(size)));
    fuzzing::ExpectedRead read;
    {
        IniSettingsStore store(kSettingsApplication, folder);
        read = fuzzing::checkRead(store, fuzzing::sentinelRecord());
    }
    if (read.ok) {
        const QString copy = putFile(QStringLiteral("copy"), {});
        {
            IniSettingsStore store(kSettingsApplication, copy);
            FUZZ_CHECK(WriteSettings(store, read.settings));
        }
        IniSettingsStore store(kSettingsApplication, copy);
        AppSettings back;
        back.intOrigLayout = read.settings.intOrigLayout;
        FUZZ_CHECK(ReadSettings(store, back));
        FUZZ_CHECK(back == read.settings);
    }
    return 0;
}
