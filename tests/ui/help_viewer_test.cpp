// The real help viewer on the manual as installed: Back and Forward, and the contents asked for
// again, bring the user back to the part of the page that was in view there.
#include "test_main.h"

#include "platform/qt/help_viewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

class HelpViewerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void historyLandsWhereTheUserWas_data();
    void historyLandsWhereTheUserWas();
    void manualInTheUsersLanguage_data();
    void manualInTheUsersLanguage();
};

namespace {

// Clicks the link of the page whose text is text, as the user would.
bool clickLink(QTextBrowser *browser, const QString &text)
{
    QTextCursor link = browser->document()->find(text);
    if (link.isNull())
        return false;
    link.setPosition(link.selectionStart() + 2);
    const QRect at = browser->cursorRect(link);
    if (!browser->viewport()->rect().contains(at))
        return false;
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at.center());
    return true;
}

} // namespace

void HelpViewerTest::historyLandsWhereTheUserWas_data()
{
    // Steps after the contents are first shown: "link" follows the contents' link to the
    // calculator section, "back", "forward" and "home" press the viewer's buttons, "contents"
    // asks for the contents again as F1 does, "scroll" scrolls on by a few lines, as a reader does,
    // and "page" by a page. Where the view ends: the top of the contents, the section as the link
    // had shown it, or the place the reader last scrolled to.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("lands");
    QTest::newRow("link, back") << QStringList{"link", "back"} << "contents";
    QTest::newRow("link, back, forward") << QStringList{"link", "back", "forward"} << "section";
    QTest::newRow("link, contents, back") << QStringList{"link", "contents", "back"} << "section";
    QTest::newRow("link, home, back") << QStringList{"link", "home", "back"} << "section";
    QTest::newRow("link, back, forward, back, forward")
        << QStringList{"link", "back", "forward", "back", "forward"} << "section";
    QTest::newRow("link, contents, back, forward")
        << QStringList{"link", "contents", "back", "forward"} << "contents";
    QTest::newRow("link, back, forward, back")
        << QStringList{"link", "back", "forward", "back"} << "contents";
    QTest::newRow("link, scroll, back, forward")
        << QStringList{"link", "scroll", "back", "forward"} << "scrolled";
    QTest::newRow("link, scroll, back, forward, back, forward")
        << QStringList{"link", "scroll", "back", "forward", "back", "forward"} << "scrolled";
    QTest::newRow("link, back, page, forward, back")
        << QStringList{"link", "back", "page", "forward", "back"} << "scrolled";
    QTest::newRow("link, back, page, forward, back, forward, back")
        << QStringList{"link", "back", "page", "forward", "back", "forward", "back"} << "scrolled";
    QTest::newRow("scroll, link, back") << QStringList{"scroll", "link", "back"} << "scrolled";
    QTest::newRow("scroll, link, back, forward, back")
        << QStringList{"scroll", "link", "back", "forward", "back"} << "scrolled";
}

void HelpViewerTest::historyLandsWhereTheUserWas()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, lands);
    const QFileInfo manual(QStringLiteral(MENSURA_HELP_FILE));
    HelpViewer viewer({manual.absolutePath()});
    QVERIFY(viewer.showContents(nullptr, manual.fileName()));
    QWidget *window = viewer.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *browser = window->findChild<QTextBrowser *>(QStringLiteral("helpBrowser"));
    const auto button = [window](const char *name) {
        return window->findChild<QToolButton *>(QLatin1String(name));
    };
    QScrollBar *scroll = browser->verticalScrollBar();
    QCOMPARE(scroll->value(), 0);

    int section = -1;
    int scrolled = -1;
    for (const QString &step : steps) {
        if (step == u"scroll" || step == u"page") {
            const int before = scroll->value();
            scroll->setValue(before
                             + (step == u"page" ? scroll->pageStep() : 3 * scroll->singleStep()));
            scrolled = scroll->value();
            QVERIFY(scrolled > before);
        } else if (step == u"link") {
            QVERIFY(clickLink(browser, QStringLiteral("The calculator command")));
            QCOMPARE(browser->source().fragment(), QStringLiteral("calculator"));
            section = scroll->value();
            QVERIFY(section > browser->viewport()->height());
        } else if (step == u"contents") {
            QVERIFY(viewer.showContents(nullptr, manual.fileName()));
        } else {
            QToolButton *pressed = button(step == u"back"      ? "helpBack"
                                          : step == u"forward" ? "helpForward"
                                                               : "helpContents");
            QVERIFY(pressed->isEnabled());
            QTest::mouseClick(pressed, Qt::LeftButton);
        }
    }
    QTest::qWait(0);
    QCOMPARE(scroll->value(), lands == u"section" ? section : lands == u"scrolled" ? scrolled : 0);
    viewer.close();
}

void HelpViewerTest::manualInTheUsersLanguage_data()
{
    // Two folders searched in turn, "first" and "second"; the manuals each holds ("metrika.hlp"
    // English, "de/metrika.hlp" German); the user's languages; the manual opened.
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("opens");
    const QString en = QStringLiteral("metrika.hlp");
    const QString de = QStringLiteral("de/metrika.hlp");
    const QString fr = QStringLiteral("fr/metrika.hlp");
    QTest::newRow("English user") << QStringList{en, de} << QStringList{} << QStringList{}
                                  << "first/" + en;
    QTest::newRow("German user") << QStringList{en, de} << QStringList{} << QStringList{"de"}
                                 << "first/" + de;
    QTest::newRow("Austrian user")
        << QStringList{en, de} << QStringList{} << QStringList{"de_AT", "de"} << "first/" + de;
    QTest::newRow("German further on")
        << QStringList{en} << QStringList{en, de} << QStringList{"de"} << "second/" + de;
    QTest::newRow("no German manual")
        << QStringList{en, fr} << QStringList{en} << QStringList{"de"} << "first/" + en;
    QTest::newRow("Italian, then French")
        << QStringList{en, de} << QStringList{fr} << QStringList{"it", "fr"} << "second/" + fr;
    QTest::newRow("only German") << QStringList{de} << QStringList{} << QStringList{"de"}
                                 << "first/" + de;
    QTest::newRow("only German, English user")
        << QStringList{de} << QStringList{} << QStringList{} << QString();
}

void HelpViewerTest::manualInTheUsersLanguage()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, languages);
    QFETCH(QString, opens);
    QTemporaryDir root;
    QDir folders(root.path());
    for (const auto &[folder, manuals] : {std::pair{"first", first}, std::pair{"second", second}}) {
        for (const QString &manual : manuals) {
            const QString path = folders.filePath(QLatin1String(folder) + u'/' + manual);
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }
    const HelpViewer viewer({folders.filePath("first"), folders.filePath("second")}, languages);
    QCOMPARE(viewer.locate(QStringLiteral("metrika.hlp")),
             opens.isEmpty() ? QString() : QFileInfo(folders.filePath(opens)).absoluteFilePath());
}

MENSURA_TEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
