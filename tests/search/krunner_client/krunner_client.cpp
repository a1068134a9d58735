// Asks KDE's runner library for the matches of each query given, as KRunner does, and prints
// them one a line: the query, the runner's id, the match's text and its subtext, parted by tabs;
// a query that no runner answers prints the query alone. With --run, the first match of the
// first query is then run, as Enter in KRunner runs it.
//
//   krunner_client [--run] QUERY...
//
// The runners are those installed under XDG_DATA_DIRS (D-Bus runners in krunner/dbusplugins),
// enabled as their files say: the caller gives a private home, so no user's settings count.
#include <KRunner/AbstractRunner>
#include <KRunner/QueryMatch>
#include <KRunner/RunnerManager>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <optional>

namespace {

// Long enough for the bus to start the helper and for it to answer.
constexpr int kQueryTimeoutMs = 20000;

QList<Plasma::QueryMatch> matchesOf(Plasma::RunnerManager &manager, const QString &query)
{
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    QObject::connect(&manager, &Plasma::RunnerManager::queryFinished, &loop,
                     [&loop] { loop.exit(0); });
    manager.launchQuery(query);
    timeout.start(kQueryTimeoutMs);
    if (loop.exec() != 0)
        std::fprintf(stderr, "krunner_client: no end of the query \"%s\"\n", qPrintable(query));
    return manager.matches();
}

void print(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList queries = app.arguments().mid(1);
    const bool run = queries.removeAll(QStringLiteral("--run")) > 0;
    if (queries.isEmpty()) {
        std::fprintf(stderr, "usage: krunner_client [--run] QUERY...\n");
        return 2;
    }

    Plasma::RunnerManager manager;
    std::optional<Plasma::QueryMatch> first;
    for (const QString &query : std::as_const(queries)) {
        const QList<Plasma::QueryMatch> matches = matchesOf(manager, query);
        if (matches.isEmpty())
            print(query);
        for (const Plasma::QueryMatch &match : matches) {
            print(QStringList{query, match.runner() ? match.runner()->id() : QString(),
                              match.text(), match.subtext()}
                      .join(QLatin1Char('\t')));
            if (!first && query == queries.first())
                first = match;
        }
        manager.reset();
    }
    if (run) {
        if (!first) {
            std::fprintf(stderr, "krunner_client: nothing to run\n");
            return 1;
        }
        manager.run(*first);
        // The run is a call on the bus that the helper answers at once; give it that time.
        QTimer::singleShot(1000, &app, &QCoreApplication::quit);
        app.exec();
    }
    return 0;
}
