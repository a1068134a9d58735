// The search's results as the desktops show them: in the user's number format and language,
// with the note where a unit's name says too little, and a huge query read no further than an
// answer can use. The service runs under LC_ALL=de_DE.UTF-8 (set by the test's CMake); a small
// German translation of the test's own (result_text_de.ts) stands in for Mensura's.
#include "search/krunner_runner.h"
#include "search/lifetime.h"
#include "search/result_text.h"
#include "search/search_provider.h"
#include "search/search_service.h"

#include "conversion/query.h"
#include "platform/selection_owner.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Stands in for the desktop's clipboard and keeps the last text offered, so a test can check
// exactly what a copy handed over. Each offer succeeds, and holding() is worked out from the kept
// text, so an offered empty text would count as holding nothing.
class NoSelections final : public SelectionOwner
{
public:
    bool offer(const QString &text) override
    {
        offered = text;
        return true;
    }
    bool holding() const override { return !offered.isEmpty(); }
    // The handler is dropped: this owner never reports that its text was released.
    void setReleasedHandler(std::function<void()>) override { }
    QString offered;
};

} // namespace

// Qt Test runs initTestCase() first and feeds the rows of each _data slot to the slot of the same
// name. A new test that needs German has to install m_german itself and take it out again, since
// the application object is shared by all the slots.
class ResultTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void answers_data();
    void answers();
    void noAnswer_data();
    void noAnswer();
    void theServiceSpeaksTheSystemsLanguage();
    void hugeQueriesAreReadOnlyAsFarAsAnAnswerCan();

private:
    // Loaded once and installed only where German is wanted. The application keeps a pointer to an
    // installed translator and does not own it, so it has to outlive each installation; a member
    // does.
    QTranslator m_german;
};

void ResultTextTest::initTestCase()
{
    // A failure in initTestCase() skips the remaining tests, so a missing translation shows here
    // and not as a row of wrong texts.
    QVERIFY(m_german.load(QStringLiteral(MENSURA_FIXTURE_QM)));
    // The service takes the system's locale: the test runs under a German one.
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
}

void ResultTextTest::answers_data()
{
    // The values streamed into a row must follow the order and number of these columns. Plain
    // literals are turned into QString as UTF-8, which is why the rows can hold umlauts and
    // Cyrillic directly.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("conversion");
    QTest::addColumn<QString>("note");

    // The note on the ounce in English and in the test's German; the number inside it changes its
    // decimal sign with the language.
    const QString troy = QStringLiteral("Ounces are troy ounces of 31.1035 g");
    const QString feinunzen = QStringLiteral("Unzen sind Feinunzen zu 31,1035 g");
    // 10 × 0.3048 = 3.048. The value column is the bare number of the description, without the
    // equals sign and the unit.
    QTest::newRow("en_US") << "en_US" << false << "10 ft to m"
                           << "10 Feet"
                           << "= 3.048 Meters"
                           << "3.048"
                           << "Feet to Meters"
                           << "";
    // 1.5 × 0.3048 = 0.4572: a result below one keeps its leading zero. The query also shows that
    // the word between the units may be left out.
    QTest::newRow("en_US, a zero before the point") << "en_US" << false << "1.5 ft m"
                                                    << "1.5 Feet"
                                                    << "= 0.4572 Meters"
                                                    << "0.4572"
                                                    << "Feet to Meters"
                                                    << "";
    // The singular goes by the number shown: 1 is a Foot, while 0.3048 stays Meters. The
    // conversion's own name keeps the plural.
    QTest::newRow("en_US, one of a unit") << "en_US" << false << "1 ft m"
                                          << "1 Foot"
                                          << "= 0.3048 Meters"
                                          << "0.3048"
                                          << "Feet to Meters"
                                          << "";
    // The number is written afresh and not echoed: -.5 comes back as -0.5, and -0.5 × 0.3048 =
    // -0.1524.
    QTest::newRow("en_US, a negative fraction") << "en_US" << false << "-.5 ft m"
                                                << "-0.5 Feet"
                                                << "= -0.1524 Meters"
                                                << "-0.1524"
                                                << "Feet to Meters"
                                                << "";
    // 100 × 9 / 5 + 32 = 212, a whole number, which must not end in a decimal point.
    QTest::newRow("en_US, no lone point") << "en_US" << false << "100 c f"
                                          << "100 Centigrade"
                                          << "= 212 Fahrenheit"
                                          << "212"
                                          << "Centigrade to Fahrenheit"
                                          << "";
    // The note fills the last column here because an ounce could also be taken for the lighter one
    // of about 28.35 g.
    QTest::newRow("en_US, the troy ounce") << "en_US" << false << "1 oz to g"
                                           << "1 Ounce"
                                           << "= 31.1035 Grams"
                                           << "31.1035"
                                           << "Ounces to Grams" << troy;
    QTest::newRow("en_US, a comma is no point") << "en_US" << false << "1.5 ft to m"
                                                << "1.5 Feet"
                                                << "= 0.4572 Meters"
                                                << "0.4572"
                                                << "Feet to Meters"
                                                << "";
    // The number format comes from the locale and the words from the installed translator. With a
    // German locale and no translator, only the decimal sign changes.
    QTest::newRow("de_DE untranslated, the comma") << "de_DE" << false << "1,5 ft m"
                                                   << "1,5 Feet"
                                                   << "= 0,4572 Meters"
                                                   << "0,4572"
                                                   << "Feet to Meters"
                                                   << "";
    // A typed point is read as a decimal point under German too, but the answer is written with
    // the comma.
    QTest::newRow("de_DE untranslated, a point typed") << "de_DE" << false << "1.5 ft m"
                                                       << "1,5 Feet"
                                                       << "= 0,4572 Meters"
                                                       << "0,4572"
                                                       << "Feet to Meters"
                                                       << "";
    QTest::newRow("de_DE") << "de_DE" << true << "10 fuß in meter"
                           << "10 Fuß"
                           << "= 3,048 Meter"
                           << "3,048"
                           << "Fuß in Meter"
                           << "";
    // The capital form of ß is SS, so FUSS has to find the same unit as fuß; lowering the letters
    // alone would give fuss.
    QTest::newRow("de_DE, capitals") << "de_DE" << true << "10 FUSS IN METER"
                                     << "10 Fuß"
                                     << "= 3,048 Meter"
                                     << "3,048"
                                     << "Fuß in Meter"
                                     << "";
    QTest::newRow("de_DE, one ounce") << "de_DE" << true << "1 Unze in Gramm"
                                      << "1 Unze"
                                      << "= 31,1035 Gramm"
                                      << "31,1035"
                                      << "Unzen in Gramm" << feinunzen;
    // 31.1035 / 31.1035 = 1, so here the result takes the singular. The note appears whether the
    // ounce is converted from or to.
    QTest::newRow("de_DE, to one ounce") << "de_DE" << true << "31,1035 g in unzen"
                                         << "31,1035 Gramm"
                                         << "= 1 Unze"
                                         << "1"
                                         << "Gramm in Unzen" << feinunzen;
    // French words are understood with no translator installed, so reading a query does not depend
    // on the language the answer is written in.
    QTest::newRow("fr_FR") << "fr_FR" << false << "5 pieds en mètres"
                           << "5 Feet"
                           << "= 1,524 Meters"
                           << "1,524"
                           << "Feet to Meters"
                           << "";
    // METRES has lost its accent as well as its small letters and still has to match mètres.
    QTest::newRow("fr_FR, without accents") << "fr_FR" << false << "5 PIEDS EN METRES"
                                            << "5 Feet"
                                            << "= 1,524 Meters"
                                            << "1,524"
                                            << "Feet to Meters"
                                            << "";
    QTest::newRow("es_ES") << "es_ES" << false << "5 pies a metros"
                           << "5 Feet"
                           << "= 1,524 Meters"
                           << "1,524"
                           << "Feet to Meters"
                           << "";
    // 2 × 3.785 = 7.57. The note is an untranslated text here, so it keeps its point beside the
    // comma of the result.
    QTest::newRow("es_ES, galones") << "es_ES" << false << "2 galones en litros"
                                    << "2 Gallons"
                                    << "= 7,57 Liters"
                                    << "7,57"
                                    << "Gallons to Liters"
                                    << "Gallons are US gallons of 3.785 l";
    QTest::newRow("ru_RU") << "ru_RU" << false << "10 футов в метры"
                           << "10 Feet"
                           << "= 3,048 Meters"
                           << "3,048"
                           << "Feet to Meters"
                           << "";
    // Besides the capitals, the target stands in another grammatical case than in the row before,
    // and both forms have to name the metre.
    QTest::newRow("ru_RU, capitals") << "ru_RU" << false << "10 ФУТОВ В МЕТРАХ"
                                     << "10 Feet"
                                     << "= 3,048 Meters"
                                     << "3,048"
                                     << "Feet to Meters"
                                     << "";
    // Only the separator, U+066B, follows the locale; the digits stay 0 to 9.
    QTest::newRow("ar_EG, the Arabic separator")
        << "ar_EG" << false << "1.5 ft m" << QString::fromUtf8("1٫5 Feet")
        << QString::fromUtf8("= 0٫4572 Meters") << QString::fromUtf8("0٫4572") << "Feet to Meters"
        << "";
}

void ResultTextTest::answers()
{
    QFETCH(QString, locale);
    QFETCH(bool, translated);
    QFETCH(QString, query);
    if (translated)
        QVERIFY(QCoreApplication::installTranslator(&m_german));
    const std::optional<search::Result> result = search::ResultText::answer(query, QLocale(locale));
    // Removed before the first check, because a failing check returns from the function at once
    // and would leave German installed for the English rows after it. The result already holds
    // finished texts, so the checks below no longer need the translator. For rows that installed
    // nothing the call has no effect.
    QCoreApplication::removeTranslator(&m_german);
    QVERIFY(result);
    // The id is the query itself. The desktops hand an id back later, and the text alone is then
    // enough to work out the answer again, as GetResultMetas() and Run() do further down.
    QCOMPARE(result->id, query);
    QTEST(result->name, "name");
    QTEST(result->description, "description");
    QTEST(result->value, "value");
    QTEST(result->conversion, "conversion");
    QTEST(result->note, "note");
}

void ResultTextTest::noAnswer_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("query");
    // Under en_US the comma is neither a decimal sign nor skipped as a digit group: 1,5 must not
    // turn into 15.
    QTest::newRow("a comma under en_US") << "en_US"
                                         << "1,5 ft m";
    // German accepts both the point and the comma as decimal sign, so a number holding both is
    // refused and not guessed at.
    QTest::newRow("digit groups under de_DE") << "de_DE"
                                              << "1.234,5 ft m";
    // A length cannot become a mass, although both units are known by themselves.
    QTest::newRow("no pair") << "de_DE"
                             << "10 fuß in kg";
    QTest::newRow("a US pint is no dry pint") << "en_US"
                                              << "1 us pint to l";
    // One unknown word refuses the whole query; the answerable front must not be used alone. The
    // cut for huge queries below has to keep to this.
    QTest::newRow("a word too many") << "en_US"
                                     << "10 ft to m x";
}

void ResultTextTest::noAnswer()
{
    QFETCH(QString, locale);
    QFETCH(QString, query);
    QVERIFY(!search::ResultText::answer(query, QLocale(locale)));
}

// GNOME Shell's metas and KRunner's match under the system's German locale and the German
// translation: the description and the subtext carry the note, the copy the comma.
void ResultTextTest::theServiceSpeaksTheSystemsLanguage()
{
    // Installed before the service and its two front ends are made, and kept until the last of
    // their texts has been read.
    QVERIFY(QCoreApplication::installTranslator(&m_german));
    // Declared before the service, so it is still there for as long as the service may offer it a
    // text.
    NoSelections selections;
    search::Lifetime lifetime(30s, 60min);
    search::SearchService service(selections, lifetime, nullptr);
    search::SearchProvider provider(service);
    search::KRunnerRunner runner(service);

    const QString query = QStringLiteral("1 oz to g");
    const QList<QVariantMap> metas = provider.GetResultMetas({query});
    QCOMPARE(metas.size(), 1);
    QCOMPARE(metas[0].value(QStringLiteral("name")).toString(), QStringLiteral("1 Unze"));
    // The description is the result, then a dash and the note; a result without a note has nothing
    // to append.
    QCOMPARE(metas[0].value(QStringLiteral("description")).toString(),
             QString::fromUtf8("= 31,1035 Gramm – Unzen sind Feinunzen zu 31,1035 g"));
    // The clipboard gets the number alone, with the user's decimal comma and without the unit.
    QCOMPARE(metas[0].value(QStringLiteral("clipboardText")).toString(), QStringLiteral("31,1035"));

    const QList<search::RemoteMatch> matches = runner.Match(query);
    QCOMPARE(matches.size(), 1);
    // KRunner shows one line, made of the name and the description without the note. The note
    // moves to the subtext, behind the conversion's name.
    QCOMPARE(matches[0].text, QStringLiteral("1 Unze = 31,1035 Gramm"));
    QCOMPARE(matches[0].properties.value(QStringLiteral("subtext")).toString(),
             QString::fromUtf8("Unzen in Gramm – Unzen sind Feinunzen zu 31,1035 g"));
    const QList<search::RemoteAction> actions = runner.Actions();
    // The count is checked first, since indexing a shorter list would crash the test.
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0].text, QStringLiteral("Kopieren"));
    QCOMPARE(actions[1].text, QString::fromUtf8("Mensura öffnen"));

    // An empty action id stands for plain activation, which copies. The query was never matched
    // before, so Run() has to work it out from its id: 1.5 × 0.3048 = 0.4572.
    runner.Run(QStringLiteral("1,5 ft m"), {});
    QCOMPARE(selections.offered, QStringLiteral("0,4572"));
    QCoreApplication::removeTranslator(&m_german);
}

void ResultTextTest::hugeQueriesAreReadOnlyAsFarAsAnAnswerCan()
{
    const QLocale english(QStringLiteral("en_US"));
    // Blanks after an answer change nothing, however many.
    const QString padded = QStringLiteral("10 ft to m") + QString(1 << 20, u' ');
    // The padding is 1 << 20, over a million blanks, so an answer must not depend on where the
    // reading stops within them.
    QVERIFY(search::ResultText::answer(padded, english));
    QCOMPARE(search::ResultText::answer(padded, english)->value, QStringLiteral("3.048"));
    // Words beyond what an answer can hold: none, as the grammar gives for the whole text.
    QString many = QStringLiteral("10 ft to m");
    // Adds 262144 one-letter words, over half a million characters.
    for (int i = 0; i < 1 << 18; ++i)
        many += QStringLiteral(" a");
    // Both sides are checked: the shortened reading refuses, and so does the grammar when given
    // the whole text. Cutting the query must not turn a refusal into an answer.
    QVERIFY(!search::ResultText::answer(many, english));
    QVERIFY(std::holds_alternative<conversion::QueryRefusal>(
        conversion::answerQuery(many.toStdString())));
    // The words an answer can hold, one blank-parted word at the end each time: the cut front
    // answers as the whole text does.
    QString words = QStringLiteral("10");
    // At the comparison the text holds n words: "10", "10 ft", "10 ft m", then "10 ft m x" and so
    // on. The loop ends two words past the limit, so it covers both sides of the cut.
    for (std::size_t n = 1; n <= conversion::kMostQueryWords + 2; ++n) {
        // Compares the two outcomes with each other and not with a fixed expectation, so it stays
        // right if the grammar learns to accept other texts.
        QCOMPARE(bool(search::ResultText::answer(words, english)),
                 std::holds_alternative<conversion::QueryAnswer>(
                     conversion::answerQuery(words.toStdString())));
        words += n == 1   ? QStringLiteral(" ft")
                 : n == 2 ? QStringLiteral(" m")
                          : QStringLiteral(" x");
    }

    // The terms of a shell: joined as they are when few, and no further than an answer can use
    // when millions.
    QCOMPARE(search::ResultText::query({QStringLiteral("10"), QStringLiteral("ft"),
                                        QStringLiteral("to"), QStringLiteral("m")}),
             QStringLiteral("10 ft to m"));
    // An empty term is kept and leaves two blanks in a row, which the reading of words does not
    // mind.
    QCOMPARE(search::ResultText::query({QStringLiteral("10"), QString(), QStringLiteral("ft")}),
             QStringLiteral("10  ft"));
    // Joined in full, these terms would make 2097151 characters: 1048576 letters and a blank
    // between each two.
    QStringList terms(1 << 20, QStringLiteral("a"));
    const QString joined = search::ResultText::query(terms);
    // The joined text has to stop early, yet hold more words than an answer can. If it were cut at
    // or below the limit, a query with surplus words could lose them and be answered as if they
    // had not been typed.
    QVERIFY(joined.size() < 64);
    QVERIFY(joined.count(u'a') > qsizetype(conversion::kMostQueryWords));
    QVERIFY(!search::ResultText::answer(joined, english));
}

// Runs with a QCoreApplication only, so no display is needed; translators still need that
// application object.
QTEST_GUILESS_MAIN(ResultTextTest)
#include "result_text_test.moc"
