// The window takes its decimal separator from Qt's locale data (QLocale::system()), the command
// line from the locale's name (conversion/locale_decimal.h), so that neither depends on the
// locales the C library has generated. This test holds them to the same answer: for every name
// Qt's data can be asked about, and for the environments a user's session gives, each through a
// process of its own that reads it as a started program does.
#include "conversion/locale_decimal.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <string_view>

namespace {

constexpr char kPrintSeparators[] = "--print-separators";

char qtSeparator(const QLocale &locale)
{
    return locale.decimalPoint() == QLatin1String(",") ? ',' : '.';
}

} // namespace

class DecimalAgreementTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyNameQtKnows();
    void namesAsWritten();
    void environments_data();
    void environments();
};

// Every language Qt has data for, by each of its codes, alone and with every territory.
void DecimalAgreementTest::everyNameQtKnows()
{
    int names = 0;
    int commas = 0;
    for (int l = QLocale::C + 1; l <= QLocale::LastLanguage; ++l) {
        const auto language = QLocale::Language(l);
        for (const auto part : {QLocale::ISO639Part1, QLocale::ISO639Part2B, QLocale::ISO639Part2T,
                                QLocale::ISO639Part3}) {
            const QString code = QLocale::languageToCode(language, part);
            if (code.isEmpty())
                continue;
            QStringList tried{code};
            for (int t = 1; t <= QLocale::LastTerritory; ++t) {
                const QString territory = QLocale::territoryToCode(QLocale::Territory(t));
                if (!territory.isEmpty())
                    tried << code + QLatin1Char('_') + territory;
            }
            for (const QString &name : tried) {
                const char ours = conversion::decimalSeparatorOfLocale(name.toStdString());
                if (ours != qtSeparator(QLocale(name)))
                    QFAIL(qPrintable(QStringLiteral("%1: Qt writes \"%2\", the table says '%3'")
                                         .arg(name, QLocale(name).decimalPoint(), QChar(ours))));
                ++names;
                commas += ours == ',';
            }
        }
    }
    // The table is no table of points alone.
    QVERIFY(commas > 1000);
    QVERIFY(names > commas);
}

// Names with codesets and modifiers, in odd cases and shapes, and the C library's own list
// where the system has it.
void DecimalAgreementTest::namesAsWritten()
{
    QStringList names{
        QStringLiteral("de_DE.UTF-8"), QStringLiteral("de_DE.utf8"),
        QStringLiteral("de_DE@euro"),  QStringLiteral("de_CH.UTF-8"),
        QStringLiteral("sr_RS@latin"), QStringLiteral("DE_de"),
        QStringLiteral("de-DE"),       QStringLiteral("de__DE"),
        QStringLiteral("_DE"),         QStringLiteral("de_"),
        QStringLiteral("de."),         QStringLiteral("de_Latn_DE"),
        QStringLiteral("de_DE_Latn"),  QStringLiteral("en_Latn_DE"),
        QStringLiteral("de.UTF-8_CH"), QStringLiteral("de_CH@x"),
        QStringLiteral("d"),           QStringLiteral("deutsch"),
        QStringLiteral("C"),           QStringLiteral("POSIX"),
        QStringLiteral("C.UTF-8"),     QString(),
        QStringLiteral("xx_DE"),       QStringLiteral("es_ZZ"),
        QStringLiteral("en_US@de"),    QStringLiteral("ks_IN@devanagari"),
    };
    QFile supported(QStringLiteral("/usr/share/i18n/SUPPORTED"));
    if (supported.open(QIODevice::ReadOnly)) {
        while (!supported.atEnd())
            names << QString::fromLatin1(supported.readLine()).section(QLatin1Char(' '), 0, 0);
    }
    for (const QString &name : names) {
        const QString message = QStringLiteral("\"%1\"").arg(name);
        QVERIFY2(conversion::decimalSeparatorOfLocale(name.toStdString())
                     == qtSeparator(QLocale(name)),
                 qPrintable(message));
    }
}

void DecimalAgreementTest::environments_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcNumeric");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("expected");

    const QString unset = QStringLiteral("(unset)");
    QTest::newRow("nothing") << unset << unset << unset << ".";
    QTest::newRow("LANG de_DE") << unset << unset << "de_DE.UTF-8"
                                << ",";
    QTest::newRow("LANG de_DE without codeset") << unset << unset << "de_DE"
                                                << ",";
    QTest::newRow("LANG de_CH") << unset << unset << "de_CH.UTF-8"
                                << ".";
    QTest::newRow("LANG en_US") << unset << unset << "en_US.UTF-8"
                                << ".";
    QTest::newRow("LANG ru_RU") << unset << unset << "ru_RU.UTF-8"
                                << ",";
    QTest::newRow("LANG es_MX") << unset << unset << "es_MX.UTF-8"
                                << ".";
    QTest::newRow("LC_NUMERIC over LANG") << unset << "fr_FR.UTF-8"
                                          << "en_US.UTF-8"
                                          << ",";
    QTest::newRow("LC_NUMERIC C over LANG") << unset << "C"
                                            << "de_DE.UTF-8"
                                            << ".";
    QTest::newRow("LC_ALL over both") << "C"
                                      << "de_DE.UTF-8"
                                      << "de_DE.UTF-8"
                                      << ".";
    QTest::newRow("LC_ALL ru over C") << "ru_RU.UTF-8"
                                      << "C"
                                      << "C"
                                      << ",";
    QTest::newRow("empty LC_ALL") << "" << unset << "es_ES.UTF-8"
                                  << ",";
    QTest::newRow("empty LC_ALL and LC_NUMERIC") << ""
                                                 << ""
                                                 << "pt_BR.UTF-8"
                                                 << ",";
    QTest::newRow("POSIX") << unset << unset << "POSIX"
                           << ".";
    QTest::newRow("en_DK") << unset << unset << "en_DK.UTF-8"
                           << ",";
}

void DecimalAgreementTest::environments()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lcNumeric);
    QFETCH(QString, lang);
    QFETCH(QString, expected);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString unset = QStringLiteral("(unset)");
    for (const auto &[variable, value] : {std::pair{QStringLiteral("LC_ALL"), lcAll},
                                          std::pair{QStringLiteral("LC_NUMERIC"), lcNumeric},
                                          std::pair{QStringLiteral("LANG"), lang}}) {
        environment.remove(variable);
        if (value != unset)
            environment.insert(variable, value);
    }
    // No locale of the C library at all: the answer must not hang on one.
    environment.insert(QStringLiteral("LOCPATH"), QStringLiteral("/nonexistent"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kPrintSeparators)});
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 0);
    const QString printed = QString::fromLatin1(child.readAllStandardOutput()).trimmed();
    QCOMPARE(printed, expected + QLatin1Char(' ') + expected);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 2 && std::string_view(argv[1]) == kPrintSeparators) {
        // What the window takes, then what the command line takes.
        std::printf("%c %c\n", qtSeparator(QLocale::system()), conversion::userDecimalSeparator());
        return 0;
    }
    DecimalAgreementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "decimal_agreement_test.moc"
