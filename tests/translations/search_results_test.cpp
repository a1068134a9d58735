// The desktop search's results in the language laid over the program: the unit and type names
// come through the translation, as the window shows them, and so do the texts that put a number
// and its unit together; the copied value does not change.
#include "platform/selection_owner.h"
#include "search/lifetime.h"
#include "search/search_service.h"
#include "translations/loader.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <chrono>

using namespace std::chrono_literals;

// Qt Test runs the test once for each data row and calls cleanup() after it, so a translator one
// row loads is gone before the next row starts.
class SearchResultsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void resultsInTheLanguage_data();
    void resultsInTheLanguage();
    void cleanup();
};

namespace {

// The service needs an owner for the selection. This one refuses each offer, says it holds nothing
// and drops the handler, so a row ends with no selection to release.
class NoSelections final : public SelectionOwner
{
public:
    bool offer(const QString &) override { return false; }
    bool holding() const override { return false; }
    void setReleasedHandler(std::function<void()>) override { }
};

} // namespace

void SearchResultsTest::cleanup()
{
    // Finds only translators parented to the application object. findChildren returns its own
    // list, so deleting a translator here does not disturb the loop.
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void SearchResultsTest::resultsInTheLanguage_data()
{
    // With the German stand-in, whose every text reads "«text»" ("%1 %2" reads "«%1 %2»"), or
    // with nothing loaded.
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("conversion");
    QTest::addColumn<QString>("value");
    QTest::newRow("English") << false << "10 ft to m"
                             << "10 Feet"
                             << "= 3.048 Meters"
                             << "Feet to Meters"
                             << "3.048";
    // The marks nest because two texts are translated: "Feet" becomes "«Feet»", and "%1 %2" filled
    // with 10 and that name becomes "«10 «Feet»»". The conversion is one text, so it has one pair
    // of marks.
    QTest::newRow("German") << true << "10 ft to m"
                            << "«10 «Feet»»"
                            << "«= 3.048 «Meters»»"
                            << "«Feet to Meters»"
                            << "3.048";
    QTest::newRow("German, two words a unit") << true << "2 sq mi in sq km"
                                              << "«2 «Sq. Miles»»"
                                              << "«= 5.18 «Sq. Kilometers»»"
                                              << "«Sq. Miles to Sq. Kilometers»"
                                              << "5.18";
    // (100 - 32) * 5 / 9 is 37.77..., written to four places as 37.7778.
    QTest::newRow("German, temperature") << true << "100 F to C"
                                         << "«100 «Fahrenheit»»"
                                         << "«= 37.7778 «Centigrade»»"
                                         << "«Fahrenheit to Centigrade»"
                                         << "37.7778";
}

void SearchResultsTest::resultsInTheLanguage()
{
    QFETCH(bool, translated);
    QFETCH(QString, query);
    // Comes before the search, whose texts are compared in the language loaded here. A different
    // return value ends the row at once.
    if (translated)
        QCOMPARE(translations::load({"de"}, translations::QtTexts::Ours,
                                    QStringLiteral(MENSURA_FIXTURE_DIR)),
                 QStringLiteral("de"));
    // Declared before the service, so both outlive it: locals are destroyed in reverse order.
    NoSelections selections;
    search::Lifetime lifetime(1h, 1h);
    search::SearchService service(selections, lifetime, nullptr);
    const std::optional<search::Result> result = service.find(query);
    // An empty result must stop the row here, since the checks below dereference it.
    QVERIFY(result);
    QTEST(result->name, "name");
    QTEST(result->description, "description");
    QTEST(result->conversion, "conversion");
    QTEST(result->value, "value");
}

QTEST_GUILESS_MAIN(SearchResultsTest)
#include "search_results_test.moc"
