// The clipboard adapter on a real X server: what is copied is on the clipboard and on the
// primary selection, as another X client reads them.
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

namespace {

// The text of one selection, read by xclip while this program's event loop runs to answer it.
QString readByAnotherClient(const QString &selection)
{
    QProcess xclip;
    QEventLoop loop;
    QObject::connect(&xclip, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&xclip, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), selection,
                 QStringLiteral("-target"), QStringLiteral("UTF8_STRING")});
    loop.exec();
    if (xclip.state() != QProcess::NotRunning) {
        xclip.kill();
        xclip.waitForFinished();
        return QStringLiteral("<no answer>");
    }
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

} // namespace

class PrimarySelectionTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void copyReachesBothSelections_data();
    void copyReachesBothSelections();
};

void PrimarySelectionTest::initTestCase()
{
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("needs an X server");
    if (QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        QSKIP("xclip is not installed");
    QVERIFY(QGuiApplication::clipboard()->supportsSelection());
}

void PrimarySelectionTest::copyReachesBothSelections_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("copied");

    QTest::newRow("a result") << ""
                              << "3.048";
    QTest::newRow("over an earlier result") << "0.3048"
                                            << "32.8084";
    QTest::newRow("a decimal comma") << "1"
                                     << "3,048";
}

void PrimarySelectionTest::copyReachesBothSelections()
{
    QFETCH(QString, before);
    QFETCH(QString, copied);

    QtClipboard clipboard;
    if (!before.isEmpty())
        clipboard.setText(before);
    clipboard.setText(copied);
    QCOMPARE(readByAnotherClient(QStringLiteral("clipboard")), copied);
    QCOMPARE(readByAnotherClient(QStringLiteral("primary")), copied);
    // Paste reads the clipboard.
    QCOMPARE(clipboard.text(), copied);
}

QTEST_MAIN(PrimarySelectionTest)
#include "primary_selection_test.moc"
