// Which translation is laid over the program for which languages of the user, and that Qt's
// own texts come in the same language.
#include "test_main.h"

#include "translations/loader.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QTranslator>

class LoaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void languageNames_data();
    void languageNames();
    void loadsTheFirstShippedLanguage_data();
    void loadsTheFirstShippedLanguage();
    void qtTextsComeInTheSameLanguage();
    void theProgramCarriesItsTranslations();
    void cleanup();
};

namespace {

const QString kFixture = QStringLiteral(MENSURA_FIXTURE_DIR);

// A text of the window and of Qt's own buttons, as the application reads them now.
QString fileMenu()
{
    return QCoreApplication::translate("frmMain", "&File");
}

QString qtCancel()
{
    return QCoreApplication::translate("QProgressDialog", "Cancel");
}

} // namespace

void LoaderTest::cleanup()
{
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void LoaderTest::languageNames_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("none") << QStringList{} << QStringList{};
    QTest::newRow("C") << QStringList{"C"} << QStringList{};
    QTest::newRow("POSIX") << QStringList{"POSIX"} << QStringList{};
    QTest::newRow("English") << QStringList{"en-US", "en"} << QStringList{};
    QTest::newRow("German") << QStringList{"de-DE"} << QStringList{"de_DE", "de"};
    QTest::newRow("German with its script")
        << QStringList{"de-DE", "de-Latn-DE", "de"} << QStringList{"de_DE", "de", "de_Latn_DE"};
    QTest::newRow("Portuguese, then French")
        << QStringList{"pt-BR", "fr-FR"} << QStringList{"pt_BR", "pt", "fr_FR", "fr"};
    // English wanted before German: the program as written, not the German translation.
    QTest::newRow("English, then German") << QStringList{"en-GB", "de-DE"} << QStringList{};
    QTest::newRow("German, then English, then French")
        << QStringList{"de-AT", "en", "fr"} << QStringList{"de_AT", "de"};
    QTest::newRow("C, then Russian") << QStringList{"C", "ru-RU"} << QStringList{"ru_RU", "ru"};
}

void LoaderTest::languageNames()
{
    QFETCH(QStringList, languages);
    QFETCH(QStringList, names);
    QCOMPARE(translations::languageNames(languages), names);
}

void LoaderTest::loadsTheFirstShippedLanguage_data()
{
    // The fixture folder holds a German translation only.
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("German") << QStringList{"de-DE"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT"} << "de";
    QTest::newRow("Portuguese, then German") << QStringList{"pt-PT", "de-CH"} << "de";
    QTest::newRow("C") << QStringList{"C"} << "";
    QTest::newRow("English") << QStringList{"en-US"} << "";
    QTest::newRow("English, then German") << QStringList{"en-US", "de-DE"} << "";
    QTest::newRow("Portuguese") << QStringList{"pt-BR"} << "";
    // A country code is no language: "AT" alone finds no "de".
    QTest::newRow("Dutch") << QStringList{"nl-NL", "nl"} << "";
}

void LoaderTest::loadsTheFirstShippedLanguage()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, loaded);
    QCOMPARE(translations::load(languages, translations::QtTexts::Ours, kFixture), loaded);
    const bool translated = !loaded.isEmpty();
    QCOMPARE(fileMenu(), translated ? QStringLiteral("«&File»") : QStringLiteral("&File"));
    QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator *>().size(),
             translated ? 1 : 0);
    // Qt's own texts were not asked for.
    QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
}

void LoaderTest::qtTextsComeInTheSameLanguage()
{
    QCOMPARE(translations::load({"de-DE"}, translations::QtTexts::OursAndQt, kFixture),
             QStringLiteral("de"));
    QCOMPARE(fileMenu(), QStringLiteral("«&File»"));
    QCOMPARE(qtCancel(), QStringLiteral("Abbrechen"));
    cleanup();
    // Nothing of Qt's either where nothing of ours is loaded.
    QCOMPARE(translations::load({"en-US", "de-DE"}, translations::QtTexts::OursAndQt, kFixture),
             QString());
    QCOMPARE(qtCancel(), QStringLiteral("Cancel"));
}

void LoaderTest::theProgramCarriesItsTranslations()
{
    // Built from translations/, one for each language shipped, inside the program. One that
    // has no entry yet is not laid over the program (Qt reads it as no translation).
    for (const char *language : {"de", "fr", "es", "ru"}) {
        const QString file = QStringLiteral(":/i18n/mensura_%1.qm").arg(QLatin1String(language));
        QVERIFY2(QFile::exists(file), qPrintable(file));
        QTranslator probe;
        const bool hasEntries = probe.load(file) && !probe.isEmpty();
        QCOMPARE(translations::load({QLatin1String(language)}, translations::QtTexts::Ours),
                 hasEntries ? QLatin1String(language) : QLatin1String());
        cleanup();
    }
    QCOMPARE(translations::load({"it"}, translations::QtTexts::Ours), QString());
}

MENSURA_TEST_MAIN(LoaderTest)
#include "loader_test.moc"
