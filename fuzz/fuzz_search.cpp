// The search helper's D-Bus methods, called as GNOME Shell and KRunner call them, with arguments
// made of arbitrary bytes. The first byte picks the method; the rest, cut at every zero byte,
// is the list of strings the method takes (the words of a query, the ids, or a whole query and
// the strings after it). With the first byte's two top bits set the list is given many times
// over, so that queries and id lists run far beyond a few kilobytes.
//
// Properties: a result set holds at most one id, which is the query the terms spell and which
// KRunner's gate lets through; a subsearch answers as a new search does; metas are at most a
// hundred, each for an id that was asked, and a result's metas carry what activating it copies;
// only a query with an answer is copied, and what is copied is a number; KRunner matches
// only what its gate lets through. The copied text is the only thing kept between calls.

#include "check.h"

#include "platform/selection_owner.h"
#include "search/krunner_runner.h"
#include "search/lifetime.h"
#include "search/search_provider.h"
#include "search/search_service.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

using namespace std::chrono_literals;

namespace {

class RecordingSelections final : public SelectionOwner
{
public:
    bool offer(const QString &text) override
    {
        offered = text;
        ++offers;
        return true;
    }
    bool holding() const override { return offers > 0; }
    void setReleasedHandler(std::function<void()>) override { }

    QString offered;
    int offers = 0;
};

// What KRunner reads from the runner's file before it calls the runner.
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

Gate readGate()
{
    Gate gate;
    QFile file(QStringLiteral(RUNNER_FILE));
    FUZZ_CHECK(file.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const QString value = line.section(QLatin1Char('='), 1);
        if (line.startsWith(QLatin1String("X-Plasma-Runner-Match-Regex=")))
            gate.expression = QRegularExpression(value);
        else if (line.startsWith(QLatin1String("X-Plasma-Runner-Min-Letter-Count=")))
            gate.leastLength = value.toInt();
    }
    FUZZ_CHECK(gate.expression.isValid() && !gate.expression.pattern().isEmpty());
    return gate;
}

struct Helper
{
    RecordingSelections selections;
    search::Lifetime lifetime{30s, 60min};
    int opened = 0;
    search::SearchService service{selections, lifetime, [this] {
                                      ++opened;
                                      return true;
                                  }};
    search::SearchProvider provider{service};
    search::KRunnerRunner runner{service};
    Gate gate = readGate();
};

Helper *helper = nullptr;

enum Method : std::uint8_t {
    InitialResultSet,
    SubsearchResultSet,
    ResultMetas,
    ActivateResult,
    LaunchSearch,
    Match,
    Run,
    Actions,
    MethodCount
};

void checkResultSet(const QStringList &ids, const QStringList &terms)
{
    FUZZ_CHECK(ids.size() <= 1);
    if (ids.isEmpty())
        return;
    const QString &id = ids.front();
    FUZZ_CHECK(id == search::SearchService::query(terms));
    FUZZ_CHECK(id.size() <= search::SearchService::kLongestQuery);
    FUZZ_CHECK(helper->gate.passes(id));
    const QList<QVariantMap> metas = helper->provider.GetResultMetas({id});
    FUZZ_CHECK(metas.size() == 1 && metas.front().value(QStringLiteral("id")).toString() == id);
}

void checkMetas(const QList<QVariantMap> &metas, const QStringList &ids)
{
    FUZZ_CHECK(metas.size() <= std::min<qsizetype>(ids.size(), 100));
    for (const QVariantMap &meta : metas) {
        const QString id = meta.value(QStringLiteral("id")).toString();
        FUZZ_CHECK(ids.contains(id));
        FUZZ_CHECK(!meta.value(QStringLiteral("clipboardText")).toString().isEmpty());
    }
}

// Copies id; checks that a copy came exactly when the id answers, and what it holds.
void checkCopy(const QString &id, const std::function<void()> &activate)
{
    const int before = helper->selections.offers;
    activate();
    const QList<QVariantMap> metas = helper->provider.GetResultMetas({id});
    if (metas.isEmpty()) {
        FUZZ_CHECK(helper->selections.offers == before);
        return;
    }
    FUZZ_CHECK(helper->selections.offers == before + 1);
    FUZZ_CHECK(helper->selections.offered
               == metas.front().value(QStringLiteral("clipboardText")).toString());
    // A number as the window writes it (at most a double's 309 digits and the decimals), not
    // a copy of the query.
    FUZZ_CHECK(helper->selections.offered.size() <= 320);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    helper = new Helper;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Method method = Method(data[0] % MethodCount);
    const int times = (data[0] & 0xc0) == 0xc0 ? 64 : 1;
    const QStringList once = QString::fromUtf8(reinterpret_cast<const char *>(data + 1),
                                               qsizetype(size - 1))
                                 .split(QChar(u'\0'));
    QStringList strings;
    for (int i = 0; i < times; ++i)
        strings += once;
    const QString first = strings.front();
    const QString second = strings.value(1);

    switch (method) {
    case InitialResultSet:
        checkResultSet(helper->provider.GetInitialResultSet(strings), strings);
        break;
    case SubsearchResultSet: {
        const QStringList ids = helper->provider.GetSubsearchResultSet(strings, strings);
        FUZZ_CHECK(ids == helper->provider.GetInitialResultSet(strings));
        checkResultSet(ids, strings);
        break;
    }
    case ResultMetas:
        checkMetas(helper->provider.GetResultMetas(strings), strings);
        break;
    case ActivateResult:
        checkCopy(first, [&] { helper->provider.ActivateResult(first, strings, 0); });
        break;
    case LaunchSearch: {
        const int before = helper->opened;
        helper->provider.LaunchSearch(strings, 0);
        FUZZ_CHECK(helper->opened == before + 1);
        break;
    }
    case Match: {
        const QList<search::RemoteMatch> matches = helper->runner.Match(first);
        FUZZ_CHECK(matches.size() <= 1);
        if (!matches.isEmpty()) {
            FUZZ_CHECK(matches.front().id == first);
            FUZZ_CHECK(helper->gate.passes(first));
        }
        break;
    }
    case Run:
        if (second == QLatin1String("open")) {
            const int before = helper->opened;
            helper->runner.Run(first, second);
            FUZZ_CHECK(helper->opened == before + 1);
        } else if (second.isEmpty() || second == QLatin1String("copy")) {
            checkCopy(first, [&] { helper->runner.Run(first, second); });
        } else {
            const int before = helper->selections.offers;
            helper->runner.Run(first, second);
            FUZZ_CHECK(helper->selections.offers == before);
        }
        break;
    case Actions:
        FUZZ_CHECK(helper->runner.Actions().size() == 2);
        break;
    case MethodCount:
        break;
    }
    return 0;
}
