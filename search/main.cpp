// mensura-search: the desktop's search, over D-Bus. The session bus starts it on the first
// search (its .service file), it answers GNOME Shell and KRunner, and it ends on its own.
#include "platform/qt/x11_selection_owner.h"
#include "search/krunner_runner.h"
#include "search/lifetime.h"
#include "search/mensura_launcher.h"
#include "search/search_provider.h"
#include "search/search_service.h"
#include "translations/loader.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

constexpr char kBusName[] = "io.github.mensura.Mensura.SearchProvider";
constexpr char kProviderPath[] = "/io/github/mensura/Mensura/SearchProvider";
constexpr char kRunnerPath[] = "/io/github/mensura/Mensura/KRunner";
// Mensura's own single-instance name, which a running Mensura owns.
constexpr char kMensuraName[] = "io.github.mensura.Mensura";
// The shell asks again for every key typed; a pause longer than this ends the search.
constexpr auto kIdle = 30s;
// How long copied text stays on offer after the last copy when nothing else takes the
// selections: long enough for the paste it was copied for, and not a process kept for a day.
constexpr auto kHold = 60min;
// How long a started Mensura may take to take its name before a later open starts it again.
constexpr auto kStartGrace = 20s;
// How long a clipboard manager may take to save the copied text when the helper ends.
constexpr auto kHandOver = 3s;

// A time from the environment in milliseconds, for the tests (which cannot wait half a minute
// for an idle end): MENSURA_SEARCH_IDLE_MS and MENSURA_SEARCH_HOLD_MS set the idle and the
// hold time. Anything but a whole number above zero leaves the given time.
std::chrono::milliseconds timeFromEnvironment(const char *name, std::chrono::milliseconds given)
{
    const char *text = std::getenv(name);
    if (!text || !*text)
        return given;
    char *end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    return *end == '\0' && value > 0 ? std::chrono::milliseconds(value) : given;
}

// A service keeps nothing of whoever started the bus: the standard streams it inherited may be
// a pipe that a shell waits on until every writer has closed it.
void leaveInheritedStreams()
{
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (null < 0)
        return;
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        dup2(null, stream);
    if (null > STDERR_FILENO)
        close(null);
}

// The installed mensura, found from where this helper is: the folder of programs seen from
// the helper's folder once installed, or the same folder in the build tree.
QString mensuraProgram()
{
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString &relative :
         {QStringLiteral(MENSURA_BINDIR_FROM_HELPER "/mensura"), QStringLiteral("mensura")}) {
        const QFileInfo program(here.filePath(relative));
        if (program.isFile() && program.isExecutable())
            return program.absoluteFilePath();
    }
    return {};
}

// Started as the desktop starts it, when no Mensura runs on the bus.
bool startMensura()
{
    const QString program = mensuraProgram();
    return !program.isEmpty() && QProcess::startDetached(program, {});
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mensura-search"));
    // The results read in the user's language; the helper shows none of Qt's own texts.
    translations::loadForUser(translations::QtTexts::Ours);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "mensura-search: no session bus\n");
        return 1;
    }
    X11SelectionOwner selections;
    search::Lifetime lifetime(timeFromEnvironment("MENSURA_SEARCH_IDLE_MS", kIdle),
                              timeFromEnvironment("MENSURA_SEARCH_HOLD_MS", kHold));
    search::MensuraLauncher launcher(bus, QLatin1String(kMensuraName), startMensura, kStartGrace);
    search::SearchService service(selections, lifetime, [&launcher] { return launcher.open(); });
    selections.setReleasedHandler([&lifetime] { lifetime.release(); });
    QObject::connect(&lifetime, &search::Lifetime::expired, &app, &QCoreApplication::quit);
    // The bus is gone (the session has ended): nothing can call any more.
    bus.connect(QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
                QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"), &app,
                SLOT(quit()));

    search::SearchProvider provider(service);
    search::KRunnerRunner runner(service);
    search::SearchProvider::registerTypes();
    search::KRunnerRunner::registerTypes();
    const auto exported = QDBusConnection::ExportScriptableSlots;
    if (!bus.registerObject(QLatin1String(kProviderPath), &provider, exported)
        || !bus.registerObject(QLatin1String(kRunnerPath), &runner, exported)) {
        std::fprintf(stderr, "mensura-search: cannot export the search objects\n");
        return 1;
    }
    // Last, so that a caller that sees the name finds the objects.
    if (!bus.registerService(QLatin1String(kBusName))) {
        std::fprintf(stderr, "mensura-search: %s is taken\n", kBusName);
        return 1;
    }
    leaveInheritedStreams();
    const int status = app.exec();
    // A call from now on starts a new helper, instead of finding the objects of this one gone.
    bus.unregisterService(QLatin1String(kBusName));
    // Copied text lives on after the helper where a clipboard manager takes it.
    selections.handOver(kHandOver);
    return status;
}
