// The user's decimal separator, in a program started under one locale: the ctest entries run it
// under C, en_US, de_DE and fr_FR, with MENSURA_TEST_DECIMAL naming the separator that locale
// writes. Typed and pasted texts, the Calculate and Paste rules and Ctrl+L all follow it.
#include "window_fixture.h"

#include <QLocale>

class DecimalSeparatorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void typedAndPasted_data();
    void typedAndPasted();
    void ctrlLCalculates();
};

namespace {

bool commaLocale()
{
    return qEnvironmentVariable("MENSURA_TEST_DECIMAL") == QLatin1String(",");
}

} // namespace

void DecimalSeparatorTest::initTestCase()
{
    // The test means nothing when the locale it was started under is not the one it expects.
    const QString expected = qEnvironmentVariable("MENSURA_TEST_DECIMAL");
    QVERIFY2(expected == QLatin1String(".") || expected == QLatin1String(","),
             "MENSURA_TEST_DECIMAL must be . or ,");
    QCOMPARE(QLocale::system().decimalPoint(), expected);
}

void DecimalSeparatorTest::typedAndPasted_data()
{
    // Feet to Meters, four decimals. The result is written with "." in every locale.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("underPoint"); // the result where "." is the separator, "" none
    QTest::addColumn<QString>("underComma"); // where "," is
    QTest::newRow("point") << "1.5"
                           << ".4572"
                           << ".4572";
    QTest::newRow("comma") << "1,5"
                           << ""
                           << ".4572";
    QTest::newRow("comma first") << ",5"
                                 << ""
                                 << ".1524";
    QTest::newRow("comma last") << "10,"
                                << ""
                                << "3.048";
    QTest::newRow("comma and exponent") << "-2,5e1"
                                        << ""
                                        << "-7.62";
    QTest::newRow("comma in blanks") << " 1,5 "
                                     << ""
                                     << ".4572";
    QTest::newRow("integer") << "10"
                             << "3.048"
                             << "3.048";
    QTest::newRow("groups, comma decimal") << "1.234,5"
                                           << ""
                                           << "";
    QTest::newRow("groups, point decimal") << "1,234.5"
                                           << ""
                                           << "";
    QTest::newRow("groups by a blank") << "1 000"
                                       << ""
                                       << "";
    QTest::newRow("two commas") << "1,2,3"
                                << ""
                                << "";
    QTest::newRow("a comma alone") << ","
                                   << ""
                                   << "";
    QTest::newRow("semicolon") << "1;5"
                               << ""
                               << "";
}

void DecimalSeparatorTest::typedAndPasted()
{
    QFETCH(QString, text);
    QFETCH(QString, underPoint);
    QFETCH(QString, underComma);
    const QString expected = commaLocale() ? underComma : underPoint;
    const bool numeric = !expected.isEmpty();

    WindowFixture f;
    f.load();
    f.pick(1, 0);

    // Typed: the Calculate item follows the numeric test, and Calculate shows the result or
    // does nothing.
    f.txtInput()->clear();
    QTest::keyClicks(f.txtInput(), text);
    f.openAndClose(f.menu("mnuFile"));
    QCOMPARE(f.action("mnuFileItem0")->isEnabled(), numeric);
    f.action("mnuFileItem0")->trigger();
    QCOMPARE(f.label("lblOutput")->text(), expected);
    QCOMPARE(f.txtInput()->text(), text);

    // Pasted, with the line break a spreadsheet cell brings: Paste's rule is the same test.
    f.action("mnuFileItem1")->trigger();
    f.desktop.clipboard.content = text + QStringLiteral("\r\n");
    f.openAndClose(f.menu("mnuEdit"));
    QCOMPARE(f.action("mnuEditItem0")->isEnabled(), numeric);
    f.action("mnuEditItem0")->trigger();
    QCOMPARE(f.txtInput()->text(), numeric ? text : QString());
    f.action("mnuFileItem0")->trigger();
    QCOMPARE(f.label("lblOutput")->text(), expected);
}

void DecimalSeparatorTest::ctrlLCalculates()
{
    WindowFixture f;
    f.load();
    f.pick(4, 0);
    QTest::keyClicks(f.txtInput(), commaLocale() ? "36,6" : "36.6");
    QTest::keyClick(f.txtInput(), Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(f.label("lblOutput")->text(), QStringLiteral("97.88"));
}

QTEST_MAIN(DecimalSeparatorTest)
#include "decimal_separator_test.moc"
