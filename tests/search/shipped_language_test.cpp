// The search's results under the translations Mensura ships, as users of those languages see
// them: the unit and conversion names of the window's own lists, the singular for one, the note
// on what a unit is, the user's decimal comma, and KRunner's actions. Each row loads the
// language's translation from the program's resources, so a catalogue text that went missing
// or came out garbled in a language shows here.
#include "search/krunner_runner.h"
#include "search/lifetime.h"
#include "search/result_text.h"
#include "search/search_service.h"

#include "platform/selection_owner.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>
#include <QTranslator>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// Accepts a text and forgets it. The service needs an owner to be built, but the tests here only
// read its actions and copy nothing.
class NoSelections final : public SelectionOwner
{
public:
    bool offer(const QString &) override { return true; }
    bool holding() const override { return false; }
    void setReleasedHandler(std::function<void()>) override { }
};

// The shipped translation of one language, for as long as it lives.
class Shipped
{
public:
    // For "es" this loads :/i18n/mensura_es.qm. The && installs the translator only after a
    // successful load. A constructor cannot return a failure, so the caller has to ask loaded(),
    // or the texts would quietly stay English.
    explicit Shipped(const QString &language)
    {
        m_loaded = m_translator.load(QStringLiteral(":/i18n/mensura_%1.qm").arg(language))
                   && QCoreApplication::installTranslator(&m_translator);
    }
    // Runs also when a failed check leaves the test early, so one row's language never reaches the
    // next. Removing a translator that was not installed does no harm.
    ~Shipped() { QCoreApplication::removeTranslator(&m_translator); }
    // The application holds the address of m_translator, and a copy would sit at another address
    // and remove the wrong translator.
    Shipped(const Shipped &) = delete;
    Shipped &operator=(const Shipped &) = delete;
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

} // namespace

// Unlike a test that loads one translation for all its rows, each row here installs and removes
// its own through Shipped.
class ShippedLanguageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answers_data();
    void answers();
    void actions_data();
    void actions();
};

void ShippedLanguageTest::answers_data()
{
    // The language picks the translation file and the locale the number format; a row has to name
    // both, as neither is derived from the other.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("conversion");
    QTest::addColumn<QString>("note");

    // 5 × 0.3048 = 1.524. The second unit is capitalised in the description but small within the
    // conversion's name, so the two are separate texts in the translation.
    QTest::newRow("es: feet to meters") << "es"
                                        << "es_ES"
                                        << "5 pies a metros"
                                        << "5 Pies"
                                        << "= 1,524 Metros"
                                        << "Pies a metros"
                                        << "";
    // The typed 1 takes the singular Pie, while 0,3048 keeps the plural Metros.
    QTest::newRow("es: one foot, in the singular") << "es"
                                                   << "es_ES"
                                                   << "1 pie a metros"
                                                   << "1 Pie"
                                                   << "= 0,3048 Metros"
                                                   << "Pies a metros"
                                                   << "";
    // 2 × 6.452 = 12.904. The result spells the units out and the conversion's name shortens them,
    // so both forms need a translation. The English query is understood under Spanish as well.
    QTest::newRow("es: square inches") << "es"
                                       << "es_ES"
                                       << "2 sq in to sq cm"
                                       << "2 Pulgadas cuadradas"
                                       << "= 12,904 Centímetros cuadrados"
                                       << "Pulgadas cuad. a centímetros cuad."
                                       << "";
    // 2 × 3.785 = 7.57. The decimal comma inside the note is part of the translated text.
    QTest::newRow("es: gallons, with their note")
        << "es"
        << "es_ES"
        << "2 galones en litros"
        << "2 Galones"
        << "= 7,57 Litros"
        << "Galones a litros"
        << "Los galones son galones de EE. UU. de 3,785 l";
    // 100 × 9 / 5 + 32 = 212, written without a decimal sign.
    QTest::newRow("es: temperature") << "es"
                                     << "es_ES"
                                     << "100 C to F"
                                     << "100 Centígrados"
                                     << "= 212 Fahrenheit"
                                     << "Centígrados a Fahrenheit"
                                     << "";
    // The query uses the form Russian wants after 10, but the answer has only the plural of the
    // unit list, Футы, whatever the number.
    QTest::newRow("ru: feet to meters")
        << "ru"
        << "ru_RU" << QString::fromUtf8("10 футов в метры") << "10 Футы"
        << "= 3,048 Метры"
        << "Футы в метры"
        << "";
    // The number 1 picks the singular Унция; the grams, at 31,1035, keep the plural. The ounce is
    // the troy one, as the note says.
    QTest::newRow("ru: one ounce, troy") << "ru"
                                         << "ru_RU"
                                         << "1 oz to g"
                                         << "1 Унция"
                                         << "= 31,1035 Граммы"
                                         << "Унции в граммы"
                                         << "Унции — тройские унции по 31,1035 г";
    // 0.3048 cubed is about 0.0283. The shortened unit names have a singular of their own: фут
    // against футы.
    QTest::newRow("ru: cubic feet") << "ru"
                                    << "ru_RU"
                                    << "1 cu ft to cu m"
                                    << "1 Куб. фут"
                                    << "= 0,0283 Куб. метры"
                                    << "Куб. футы в куб. метры"
                                    << "";
    // 3 × 907.2 = 2721.6, the short ton of the note and not the metric one of 1000 kg. The
    // thousands are not grouped.
    QTest::newRow("ru: tons, with their note") << "ru"
                                               << "ru_RU"
                                               << "3 tons to kg"
                                               << "3 Тонны"
                                               << "= 2721,6 Килограммы"
                                               << "Тонны в килограммы"
                                               << "Тонны — короткие тонны по 907,2 кг";
}

void ShippedLanguageTest::answers()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QString, query);
    // Has to be a named variable: a temporary would be destroyed at the end of its own statement
    // and the answer below would come out in English.
    const Shipped shipped(language);
    // Names the file in the message, since a row that fails here has no texts to compare.
    QVERIFY2(shipped.loaded(), qPrintable(QStringLiteral("no mensura_%1.qm").arg(language)));

    const std::optional<search::Result> result = search::ResultText::answer(query, QLocale(locale));
    QVERIFY(result);
    // There is no column for the bare value; the number is checked as part of the description.
    QTEST(result->name, "name");
    QTEST(result->description, "description");
    QTEST(result->conversion, "conversion");
    QTEST(result->note, "note");
}

void ShippedLanguageTest::actions_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QString>("open");
    QTest::newRow("es") << "es"
                        << "Copiar"
                        << "Abrir Mensura";
    QTest::newRow("ru") << "ru"
                        << "Копировать"
                        << "Открыть Mensura";
}

void ShippedLanguageTest::actions()
{
    QFETCH(QString, language);
    const Shipped shipped(language);
    // Without this check a missing translation would show only as English labels.
    QVERIFY(shipped.loaded());
    NoSelections selections;
    search::Lifetime lifetime(30s, 60min);
    search::SearchService service(selections, lifetime, nullptr);
    search::KRunnerRunner runner(service);
    // Asked for while shipped is still installed, so that the labels come from its translation.
    const QList<search::RemoteAction> actions = runner.Actions();
    // Guards the two lookups below. Their order counts as well: copying comes first, opening
    // second.
    QCOMPARE(actions.size(), 2);
    QTEST(actions[0].text, "copy");
    QTEST(actions[1].text, "open");
}

// Needs no display; the application object it creates is what Shipped installs its translator
// into.
QTEST_GUILESS_MAIN(ShippedLanguageTest)
#include "shipped_language_test.moc"
