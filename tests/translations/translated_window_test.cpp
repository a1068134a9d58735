// The window, its dialogs and messages in another language. Run under German with a stand-in
// translation in which every text reads "«text»", each text the user can see or hear must come
// through the translation; run under C, where nothing is loaded, each must be the English text
// as written. Only the texts that stay English in every language are let through.
#include "test_main.h"
#include "window_fixture.h"

#include "platform/qt/help_viewer.h"
#include "platform/single_instance.h"
#include "translations/loader.h"
#include "ui/about_dialog.h"
#include "ui/options_dialog.h"
#include "ui/panel3d.h"
#include "ui/startup.h"
#include "when_modal_shows.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLocale>
#include <QMessageBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>

class TranslatedWindowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void mainWindow();
    void optionsDialog();
    void aboutBox();
    void messages();
    void laterStart();
    void helpViewer();
};

namespace {

const QString kFixture = QStringLiteral(MENSURA_FIXTURE_DIR);

// "de" when the test runs with the German stand-in, empty under C.
QString expectedLanguage()
{
    return qEnvironmentVariable("MENSURA_TEST_LANGUAGE");
}

// The contexts the program's texts are translated in.
const char *const kContexts[] = {
    "frmMain", "frmOpt",     "frmAbout",        "Catalogue",
    "StartUp", "HelpViewer", "StartCalculator", "BrowseForApplication"};

// The stand-in translation, read on its own: a text is one of the program's English texts
// exactly when the stand-in has "«text»" for it in some context.
bool isSourceText(const QString &text)
{
    static QTranslator fixture;
    static const bool loaded = fixture.load(QStringLiteral("mensura_de"), kFixture);
    if (!loaded)
        return false;
    const QByteArray key = text.toUtf8();
    for (const char *context : kContexts) {
        if (fixture.translate(context, key.constData()) == u'«' + text + u'»')
            return true;
    }
    return false;
}

// Where a text was seen, and the text.
struct Seen
{
    QString where;
    QString text;
};

// Whether object is one of Qt's own parts of a control (a tab bar's scroll buttons, a menu bar's
// extension), which speak Qt's translation, not ours.
bool isQtPart(const QObject *object, const QObject *root)
{
    for (; object && object != root; object = object->parent()) {
        if (object->objectName().startsWith(QLatin1String("qt_"))
            || object->objectName().startsWith(QLatin1String("Scroll")))
            return true;
    }
    return false;
}

// Every text of root and its children that the user reads or a screen reader speaks.
QList<Seen> textsOf(QWidget *root)
{
    QList<Seen> seen;
    const auto add = [&seen](const QObject *object, const char *what, const QString &text) {
        if (!text.isEmpty())
            seen.append({object->objectName() + QLatin1Char('.') + QLatin1String(what), text});
    };
    add(root, "windowTitle", root->windowTitle());
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        if (isQtPart(widget, root))
            continue;
        add(widget, "accessibleName", widget->accessibleName());
        add(widget, "accessibleDescription", widget->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(widget))
            add(label, "text", label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            add(button, "text", button->text());
        if (auto *frame = qobject_cast<QGroupBox *>(widget))
            add(frame, "title", frame->title());
        if (auto *panel = qobject_cast<Panel3D *>(widget))
            add(panel, "caption", panel->caption());
        if (auto *menu = qobject_cast<QMenu *>(widget))
            add(menu, "title", menu->title());
        if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs, "tab", tabs->tabText(i));
        }
        if (auto *list = qobject_cast<QListWidget *>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                add(list, "item", list->item(i)->text());
        }
        add(widget, "Tag", widget->property("Tag").toString());
    }
    for (QAction *action : root->findChildren<QAction *>()) {
        if (!action->isSeparator() && !isQtPart(action, root))
            add(action, "text", action->text());
    }
    return seen;
}

// The texts that read the same in every language: the product name, the about box's fixed
// data, what the clock and a result write (the locale's, not a translation's), and the tip's
// caption before it first shows, which nobody sees. The panels speak their captions. The
// announcement of a result repeats the result and its unit label, which are seen on their own.
bool staysAsItIs(const Seen &seen)
{
    static const QStringList kFixed{"frmMain.windowTitle",
                                    "Label2.text",
                                    "Label7.text",
                                    "Label8.text",
                                    "Label9.text",
                                    "lblOutput.text",
                                    "announcer.accessibleName"};
    static const QStringList kFixedPanels{"pnlStatus", "pnlTime", "pnlDate", "ToolTip"};
    return kFixed.contains(seen.where) || kFixedPanels.contains(seen.where.section(u'.', 0, 0));
}

// Checks that every text seen is in the language the test runs under.
void checkTexts(const QList<Seen> &texts)
{
    const bool translated = !expectedLanguage().isEmpty();
    QStringList wrong;
    for (const Seen &seen : texts) {
        if (staysAsItIs(seen))
            continue;
        const bool throughTranslation = seen.text.startsWith(u'«') && seen.text.endsWith(u'»');
        const QString english = throughTranslation ? seen.text.mid(1, seen.text.size() - 2)
                                                   : seen.text;
        if (throughTranslation != translated || !isSourceText(english))
            wrong << seen.where + QStringLiteral(": ") + seen.text;
    }
    if (!wrong.isEmpty())
        QFAIL(qPrintable(QStringLiteral("not in the language of the run:\n  ")
                         + wrong.join(QStringLiteral("\n  "))));
}

// The text a translated run shows for an English text of the program.
QString shown(const QString &english)
{
    return expectedLanguage().isEmpty() ? english : u'«' + english + u'»';
}

class LockedInstance final : public SingleInstance
{
public:
    bool tryLock() override { return false; }
    bool activateRunning() override { return true; }
    void setActivationHandler(std::function<void()>) override { }
};

} // namespace

void TranslatedWindowTest::initTestCase()
{
    // As the program does at start, with the stand-in in place of the translations it carries.
    QCOMPARE(translations::load(QLocale::system().uiLanguages(), translations::QtTexts::OursAndQt,
                                kFixture),
             expectedLanguage());
    QVERIFY2(isSourceText(QStringLiteral("&File")), "the stand-in translation is not readable");
}

void TranslatedWindowTest::mainWindow()
{
    WindowFixture f;
    f.load();
    // A group and a type picked, so the lists are full and the unit names shown.
    f.pick(2, 4); // Tons to Metric Tons
    QCOMPARE(f.label("lblInput")->text(), shown(QStringLiteral("Tons")));
    f.calculate(QStringLiteral("2"));
    const QList<Seen> texts = textsOf(f.window.get());
    checkTexts(texts);
    // The sweep saw the window's texts, not a part of them.
    for (const char *where :
         {"mnuFileItem0.text", "mnuDecimalItem0.text", "mnuPopItem5.text", "cmdTBar7.Tag",
          "lstType.item", "lblResult.text", "txtInput.accessibleName", "lblGroup.text"}) {
        QVERIFY2(std::any_of(texts.begin(), texts.end(),
                             [where](const Seen &s) { return s.where == QLatin1String(where); }),
                 where);
    }
    // What a screen reader is told when Clear empties the fields.
    f.action(QStringLiteral("mnuFileItem1"))->trigger();
    QCOMPARE(f.find<QWidget>(QStringLiteral("announcer"))->accessibleName(),
             shown(QStringLiteral("Input and result cleared")));
}

void TranslatedWindowTest::optionsDialog()
{
    WindowFixture f;
    f.load();
    frmOpt dialog(f.settings, f.desktop.fileDialog, *f.window);
    f.watchdog.allow(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    checkTexts(textsOf(&dialog));
    dialog.findChild<QAbstractButton *>(QStringLiteral("optUseApp"))->click();
    dialog.findChild<QAbstractButton *>(QStringLiteral("cmdBrowse"))->click();
    QCOMPARE(f.desktop.fileDialog.shown.size(), size_t(1));
    QCOMPARE(f.desktop.fileDialog.shown[0].title, shown(QStringLiteral("Calculator Application")));
    QCOMPARE(f.desktop.fileDialog.shown[0].filter,
             shown(QStringLiteral("Executables (*.exe)")) + QStringLiteral("|*.exe|"));
    dialog.reject();
}

void TranslatedWindowTest::aboutBox()
{
    WindowFixture f;
    f.load();
    frmAbout about(f.window.get());
    f.watchdog.allow(&about);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    checkTexts(textsOf(&about));
    about.reject();
}

void TranslatedWindowTest::messages()
{
    WindowFixture f;
    f.load();
    // A number that overflows is an input error.
    f.pick(0, 1);
    f.calculate(QStringLiteral("1e308"));
    // The calculator that does not start, and the file dialog that finds another.
    f.desktop.process.systemCalculator = false;
    f.desktop.messageBox.answers = {MessageBox::Button::Ok};
    f.action(QStringLiteral("mnuFileItem2"))->trigger();
    const std::vector<FakeMessageBox::Shown> &boxes = f.desktop.messageBox.shown;
    QCOMPARE(boxes.size(), size_t(2));
    QCOMPARE(boxes[0].title, shown(QStringLiteral("Input Error")));
    QCOMPARE(boxes[0].text, shown(QStringLiteral("You have entered invalid data in the input box."
                                                 "\r\nPlease enter numbers, up to ten digits")));
    QCOMPARE(boxes[1].title, shown(QStringLiteral("Cannot find Calculator")));
    QCOMPARE(boxes[1].text, shown(QStringLiteral("Mensura cannot find the Calculator Application."
                                                 "\r\nPress OK to find the Application.")));
    QCOMPARE(f.desktop.fileDialog.shown.size(), size_t(1));
    QCOMPARE(f.desktop.fileDialog.shown[0].title, shown(QStringLiteral("Find Application")));
    QCOMPARE(f.desktop.fileDialog.shown[0].filter,
             shown(QStringLiteral("Executables (*.exe)")) + QStringLiteral("|*.exe|"));
}

void TranslatedWindowTest::laterStart()
{
    FakeDesktop desktop;
    AppSettings settings;
    LockedInstance instance;
    QVERIFY(!StartUp(instance, settings, desktop.services));
    QCOMPARE(desktop.messageBox.shown.size(), size_t(1));
    QCOMPARE(desktop.messageBox.shown[0].text,
             shown(QStringLiteral("Mensura is already running.")));
    // The product's name, in every language.
    QCOMPARE(desktop.messageBox.shown[0].title, QStringLiteral("Mensura"));
}

void TranslatedWindowTest::helpViewer()
{
    // A manual without a title of its own, so the viewer names its window itself.
    QTemporaryDir folder;
    QFile manual(folder.filePath(QStringLiteral("metrika.hlp")));
    QVERIFY(manual.open(QIODevice::WriteOnly));
    manual.write("<html><body><p>Contents</p></body></html>");
    manual.close();
    HelpViewer viewer({folder.path()}, {});
    QVERIFY(viewer.showContents(nullptr, QStringLiteral("metrika.hlp")));
    QWidget *window = viewer.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QList<Seen> texts = textsOf(window);
    texts.removeIf([](const Seen &seen) { return seen.where == u"helpBrowser.accessibleName"; });
    checkTexts(texts);
    QCOMPARE(window->windowTitle(), shown(QStringLiteral("Mensura Help")));

    // The viewer's own message when there is no manual.
    QString text, title;
    whenModalShows<QMessageBox>([&](QMessageBox *box) {
        text = box->text();
        title = box->windowTitle();
        box->accept();
    });
    QVERIFY(!viewer.showContents(nullptr, QStringLiteral("missing.hlp")));
    QCOMPARE(title, shown(QStringLiteral("Mensura Help")));
    QCOMPARE(text, shown(QStringLiteral("Cannot open the help file %1.")).arg("missing.hlp"));
    viewer.close();
}

MENSURA_TEST_MAIN(TranslatedWindowTest)
#include "translated_window_test.moc"
