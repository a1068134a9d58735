// mensura-search: the desktop's search, over D-Bus. The session bus starts it on the first
// search (its .service file), it answers GNOME Shell and KRunner, and it ends on its own.
#include "platform/qt/x11_selection_owner.h"
#include "search/krunner_runner.h"
#include "search/lifetime.h"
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

using namespace std::chrono_literals;

namespace {

constexpr char kBusName[] = "io.github.mensura.Mensura.SearchProvider";
constexpr char kProviderPath[] = "/io/github/mensura/Mensura/SearchProvider";
constexpr char kRunnerPath[] = "/io/github/mensura/Mensura/KRunner";
// The shell asks again for every key typed; a pause longer than this ends the search.
constexpr auto kIdle = 30s;
// How long copied text stays on offer after the last copy when nothing else takes the
// selections: long enough for the paste it was copied for, and not a process kept for a day.
constexpr auto kHold = 60min;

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

// Started as a later start from the desktop would be: a running Mensura brings its window to
// the front and the new process ends.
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
    search::Lifetime lifetime(kIdle, kHold);
    search::SearchService service(selections, lifetime, startMensura);
    selections.setReleasedHandler([&lifetime] { lifetime.release(); });
    QObject::connect(&lifetime, &search::Lifetime::expired, &app, &QCoreApplication::quit);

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
    return app.exec();
}
