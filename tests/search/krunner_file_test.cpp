// KRunner asks a D-Bus runner only for the queries that pass the gate of its runner file: the
// match expression (QRegularExpression, unanchored, on the trimmed query) and the least length.
// Every query the search answers must pass it, and KRunner's own reader must see the keys as
// written.
#include "conversion/query.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

namespace {

// The [Desktop Entry] group of the runner file, key by key.
QHash<QString, QString> runnerEntries()
{
    QFile file(QStringLiteral(RUNNER_FILE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QHash<QString, QString> entries;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inEntry && equals > 0)
            entries.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return entries;
}

struct Gate
{
    QRegularExpression expression;
    int leastLength = 0;

    bool passes(const QString &query) const
    {
        const QString trimmed = query.trimmed();
        return trimmed.size() >= leastLength && expression.match(trimmed).hasMatch();
    }
};

Gate runnerGate()
{
    const QHash<QString, QString> entries = runnerEntries();
    return {QRegularExpression(entries.value(QStringLiteral("X-Plasma-Runner-Match-Regex"))),
            entries.value(QStringLiteral("X-Plasma-Runner-Min-Letter-Count")).toInt()};
}

bool answers(const QString &query)
{
    for (const char decimal : {'.', ','}) {
        const conversion::QueryResult result = conversion::answerQuery(
            query.toStdString(), conversion::kPrecisions[conversion::kStartPrecision], decimal);
        if (std::holds_alternative<conversion::QueryAnswer>(result))
            return true;
    }
    return false;
}

} // namespace

class KRunnerFileTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keysReadAsWritten();
    void answeredQueriesPass();
    void numberShapesPass_data();
    void numberShapesPass();
    void othersAreKeptAway_data();
    void othersAreKeptAway();
};

void KRunnerFileTest::keysReadAsWritten()
{
    const QHash<QString, QString> entries = runnerEntries();
    QVERIFY2(!entries.isEmpty(), RUNNER_FILE);
    // KConfig reads escapes in a value (\s, \t, \\ ...): an expression with a backslash would
    // not reach QRegularExpression as written.
    const QString expression = entries.value(QStringLiteral("X-Plasma-Runner-Match-Regex"));
    QVERIFY(!expression.isEmpty());
    QVERIFY2(!expression.contains(QLatin1Char('\\')), qPrintable(expression));
    QVERIFY2(QRegularExpression(expression).isValid(), qPrintable(expression));
    // Unanchored, the expression would let every query through that has a digit anywhere.
    QVERIFY(expression.startsWith(QLatin1Char('^')));
    bool isNumber = false;
    QVERIFY(entries.value(QStringLiteral("X-Plasma-Runner-Min-Letter-Count")).toInt(&isNumber) > 0
            && isNumber);
    QCOMPARE(entries.value(QStringLiteral("X-Plasma-Request-Actions-Once")),
             QStringLiteral("true"));
    QCOMPARE(entries.value(QStringLiteral("X-Plasma-API")), QStringLiteral("DBus"));
}

void KRunnerFileTest::answeredQueriesPass()
{
    const Gate gate = runnerGate();
    QFile file(QStringLiteral(QUERIES_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int answered = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString query = line.section(QLatin1Char('\t'), 0, 0);
        if (!answers(query))
            continue;
        ++answered;
        QVERIFY2(gate.passes(query), qPrintable(query));
    }
    QVERIFY(answered > 0);
}

void KRunnerFileTest::numberShapesPass_data()
{
    // Whatever the grammar makes of the rest, the gate looks at the number in front alone.
    QTest::addColumn<QString>("query");
    for (const char *query : {"10 ft to m",        "10ft m",     "1,5 ft m",
                              "1.5 ft m",          "-.5 ft m",   "-,5 ft m",
                              "+2 ft m",           ".5 ft m",    ",5 ft m",
                              "5. ft m",           "1e3 ft m",   "2E-3 ft m",
                              "-1,5e+2 ft m",      "0 F C",      "1F C",
                              "  10 ft to m  ",    "10 ft → m",  "20 degrees C to F",
                              "1 troy ounce to g", "3 Fuß in m", "10 ft -> m"})
        QTest::newRow(query) << QString::fromUtf8(query);
}

void KRunnerFileTest::numberShapesPass()
{
    QFETCH(QString, query);
    QVERIFY(runnerGate().passes(query));
}

void KRunnerFileTest::othersAreKeptAway_data()
{
    QTest::addColumn<QString>("query");
    for (const char *query :
         {"", "hello", "ft to m", "abc ft m", "firefox", "e3 ft m", "- ft m", ". ft m", "10"})
        QTest::newRow(query) << QString::fromUtf8(query);
}

void KRunnerFileTest::othersAreKeptAway()
{
    QFETCH(QString, query);
    // Only queries that the search does not answer anyway.
    QVERIFY(!answers(query));
    QVERIFY(!runnerGate().passes(query));
}

QTEST_GUILESS_MAIN(KRunnerFileTest)
#include "krunner_file_test.moc"
