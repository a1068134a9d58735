// What a screen reader finds in Mensura's windows: every control a person can operate has a name
// and a role that says what it is, and the labels whose text changes announce the change.

#include "test_main.h"
#include "window_fixture.h"

#include "ui/about_dialog.h"
#include "ui/options_dialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <functional>

#include <vector>

#ifdef MENSURA_HAVE_QPA_ACCESSIBILITY
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

namespace {

// Qt raises accessibility events only while a screen reader is there; here, nothing tells the
// offscreen platform so, and it is switched on by hand as a screen reader would switch it on.
bool activateAccessibility()
{
#ifdef MENSURA_HAVE_QPA_ACCESSIBILITY
    if (QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration()) {
        if (QPlatformAccessibility *accessibility = integration->accessibility())
            accessibility->setActive(true);
    }
#endif
    return QAccessible::isActive();
}

QString roleName(QAccessible::Role role)
{
    return QString::number(int(role), 16).prepend(QStringLiteral("0x"));
}

QString describe(const QObject *object)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(QLatin1String(object->metaObject()->className()), object->objectName());
}

// The role a screen reader must be told for each kind of control.
bool roleFits(const QWidget *widget, QAccessible::Role role)
{
    if (qobject_cast<const QCheckBox *>(widget))
        return role == QAccessible::CheckBox;
    if (qobject_cast<const QRadioButton *>(widget))
        return role == QAccessible::RadioButton;
    if (qobject_cast<const QAbstractButton *>(widget))
        return role == QAccessible::PushButton || role == QAccessible::ButtonMenu
               || role == QAccessible::ButtonDropDown;
    if (qobject_cast<const QLineEdit *>(widget))
        return role == QAccessible::EditableText;
    if (qobject_cast<const QListWidget *>(widget))
        return role == QAccessible::List;
    if (qobject_cast<const QTabBar *>(widget))
        return role == QAccessible::PageTabList;
    return false;
}

// Widgets a person can reach with the keyboard or click; scroll bars belong to their list, and a
// widget that hands its focus on (a tab widget to its tab bar) is operated through that one.
bool operable(const QWidget *widget)
{
    if (qobject_cast<const QScrollBar *>(widget) || widget->focusProxy())
        return false;
    if (qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QTabBar *>(widget))
        return true;
    if (const auto *scrollArea = qobject_cast<const QAbstractScrollArea *>(widget->parentWidget());
        scrollArea && scrollArea->viewport() == widget)
        return false; // a list's viewport: the list is the control
    return widget->focusPolicy() != Qt::NoFocus;
}

// Everything reachable from an accessible object by walking its children, as a screen reader
// walks a window.
void collect(QAccessibleInterface *iface, QSet<QObject *> &objects, int depth = 0)
{
    if (!iface || !iface->isValid() || depth > 40)
        return;
    if (QObject *object = iface->object())
        objects.insert(object);
    for (int i = 0; i < iface->childCount(); ++i)
        collect(iface->child(i), objects, depth + 1);
}

// Every operable widget under root: found in the accessible tree from root, with a name and the
// role of its kind; a list's entries and a tab bar's tabs are named too. Returns the faults.
QStringList auditWidgets(QWidget *root)
{
    QStringList faults;
    QSet<QObject *> reachable;
    collect(QAccessible::queryAccessibleInterface(root), reachable);

    int audited = 0;
    for (QWidget *widget : root->findChildren<QWidget *>()) {
        // What shows in this window; the menu bar's items are audited with the menus.
        if (!operable(widget) || widget->window() != root || !widget->isVisibleTo(root)
            || qobject_cast<QMenuBar *>(widget->parentWidget()))
            continue;
        ++audited;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
        if (!iface || !iface->isValid()) {
            faults << describe(widget) + QStringLiteral(": no accessible interface");
            continue;
        }
        if (!reachable.contains(widget))
            faults << describe(widget) + QStringLiteral(": not reachable from its window");
        if (iface->text(QAccessible::Name).trimmed().isEmpty())
            faults << describe(widget) + QStringLiteral(": no accessible name");
        if (!roleFits(widget, iface->role()))
            faults << describe(widget) + QStringLiteral(": role ") + roleName(iface->role());

        if (qobject_cast<QTabBar *>(widget) || qobject_cast<QListWidget *>(widget)) {
            const QAccessible::Role itemRole = qobject_cast<QTabBar *>(widget)
                                                   ? QAccessible::PageTab
                                                   : QAccessible::ListItem;
            for (int i = 0; i < iface->childCount(); ++i) {
                QAccessibleInterface *item = iface->child(i);
                if (!item || item->role() != itemRole) // a tab bar's scroll buttons
                    continue;
                if (item->text(QAccessible::Name).trimmed().isEmpty())
                    faults << describe(widget) + QStringLiteral(": entry %1 has no name").arg(i);
            }
        }
    }
    if (audited == 0)
        faults << describe(root) + QStringLiteral(": no control found to audit");
    return faults;
}

// The names of a menu's items as a screen reader hears them, separators as "-"; each item must be
// a menu item (or a separator) and a submenu is reached through its item.
QStringList menuItemNames(QMenu *menu, QStringList &faults)
{
    QStringList names;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(menu);
    if (!iface || iface->role() != QAccessible::PopupMenu) {
        faults << describe(menu) + QStringLiteral(": not a popup menu");
        return names;
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *item = iface->child(i);
        if (!item) {
            faults << describe(menu) + QStringLiteral(": item %1 has no interface").arg(i);
            continue;
        }
        if (item->role() == QAccessible::Separator) {
            names << QStringLiteral("-");
            continue;
        }
        if (item->role() != QAccessible::MenuItem)
            faults << describe(menu) + QStringLiteral(": item %1 has role ").arg(i)
                          + roleName(item->role());
        const QString name = item->text(QAccessible::Name);
        if (name.trimmed().isEmpty())
            faults << describe(menu) + QStringLiteral(": item %1 has no name").arg(i);
        // A command is pressed; a submenu's item opens its menu.
        const QString action = item->childCount() ? QAccessibleActionInterface::showMenuAction()
                                                  : QAccessibleActionInterface::pressAction();
        if (!item->actionInterface() || !item->actionInterface()->actionNames().contains(action))
            faults << describe(menu)
                          + QStringLiteral(": item \"%1\" has no action %2").arg(name, action);
        names << name;
    }
    return names;
}

// The name-change events seen, with the name the object had when its event came.
struct NameChange
{
    QObject *object;
    QString name;
};
std::vector<NameChange> g_nameChanges;

void recordNameChange(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::NameChanged)
        return;
    QAccessibleInterface *iface = event->accessibleInterface();
    g_nameChanges.push_back({event->object(), iface ? iface->text(QAccessible::Name) : QString()});
}

// What was announced away from the focus: the names of notification objects as they came into
// view.
QStringList g_announcements;

void recordAnnouncement(QAccessibleEvent *event)
{
    recordNameChange(event);
    if (event->type() != QAccessible::ObjectShow)
        return;
    QAccessibleInterface *iface = event->accessibleInterface();
    if (iface && iface->role() == QAccessible::Notification)
        g_announcements << iface->text(QAccessible::Name);
}

// The distinct names a label announced, in order (Qt's label announces a new text itself, and
// the window may announce it once more).
QStringList namesAnnounced(const QObject *label)
{
    QStringList names;
    for (const NameChange &change : g_nameChanges) {
        if (change.object == label && (names.isEmpty() || names.last() != change.name))
            names << change.name;
    }
    return names;
}

int rowOf(const QListWidget *list, const QString &text)
{
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? -1 : list->row(found.first());
}

} // namespace

class AccessibleNamesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void mainWindowControlsAreNamed();
    void toolbarButtonsAreNamedByTheirTags();
    void menuItemsAreNamed();
    void listsAndLabelsAreDescribed();
    void aboutBoxControlsAreNamed();
    void optionsDialogControlsAreNamed();
    void unitsAndResultAnnounceTheirChanges();
    void inputBoxIsLabelledByItsUnit();
    void listTellsItsChosenEntryWhenFocused();
    void changesAwayFromTheFocusAreAnnounced();

private:
    bool m_active = false;
};

void AccessibleNamesTest::initTestCase()
{
    m_active = activateAccessibility();
}

void AccessibleNamesTest::mainWindowControlsAreNamed()
{
    WindowFixture f;
    f.load();
    // A type picked: the input box is enabled and the type list filled.
    f.pick(1, 0);
    const QStringList faults = auditWidgets(f.window.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.lstGroup())->text(QAccessible::Name),
             QStringLiteral("Conversion Group"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.lstType())->text(QAccessible::Name),
             QStringLiteral("Conversion Type"));
    QCOMPARE(QAccessible::queryAccessibleInterface(f.txtInput())->text(QAccessible::Name),
             QStringLiteral("Number to convert"));
}

void AccessibleNamesTest::toolbarButtonsAreNamedByTheirTags()
{
    WindowFixture f;
    f.load();
    const QStringList tags{"Calculate", "Clear", "About", "Calculator",
                           "Help",      "Exit",  "Paste", "Copy"};
    for (int i = 0; i < tags.size(); ++i) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(f.button(i));
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::PushButton);
        QCOMPARE(iface->text(QAccessible::Name), tags[i]);
        QVERIFY(iface->actionInterface());
        QVERIFY(iface->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
}

void AccessibleNamesTest::menuItemsAreNamed()
{
    WindowFixture f;
    frmMain *w = f.load();
    QStringList faults;

    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(w->menuBar());
    QVERIFY(bar);
    QCOMPARE(bar->role(), QAccessible::MenuBar);
    QStringList titles;
    for (int i = 0; i < bar->childCount(); ++i) {
        QCOMPARE(bar->child(i)->role(), QAccessible::MenuItem);
        titles << bar->child(i)->text(QAccessible::Name);
        // Each title leads to its menu, so the items can be walked to.
        QCOMPARE(bar->child(i)->childCount(), 1);
        QCOMPARE(bar->child(i)->child(0)->role(), QAccessible::PopupMenu);
    }
    QCOMPARE(titles, (QStringList{"File", "Edit", "Help"}));

    QCOMPARE(
        menuItemNames(f.menu("mnuFile"), faults),
        (QStringList{"Calculate", "Clear", "Windows Calculator", "-", "Options...", "-", "Exit"}));
    QCOMPARE(menuItemNames(f.menu("mnuEdit"), faults), (QStringList{"Paste", "Copy", "Precision"}));
    QCOMPARE(menuItemNames(f.menu("mnuDecimal"), faults),
             (QStringList{"Two Decimal Places", "Three Decimal Places", "Four Decimal Places",
                          "Five Decimal Places", "Six Decimal Places", "Seven Decimal Places"}));
    QCOMPARE(menuItemNames(f.menu("mnuHelp"), faults),
             (QStringList{"Contents...", "-", "About..."}));
    QCOMPARE(menuItemNames(f.menu("mnuPop"), faults),
             (QStringList{"Calculate", "Clear", "Paste", "Copy", "-", "Options..."}));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));

    // Each item tells its keys as screen readers read them: access key, path, shortcut.
    const auto keys = [](QAccessibleInterface *item) {
        QAccessibleActionInterface *actions = item->actionInterface();
        return actions->keyBindingsForAction(actions->actionNames().value(0)).value(0);
    };
    const auto item = [](QMenu *menu, int index) {
        return QAccessible::queryAccessibleInterface(menu)->child(index);
    };
    const struct
    {
        QAccessibleInterface *item;
        const char *keys;
    } bindings[] = {
        {bar->child(0), "<Alt>f;;"},
        {item(f.menu("mnuFile"), 0), "l;;<Control>l"},
        {item(f.menu("mnuFile"), 1), "c;;<Control>c"},
        {item(f.menu("mnuFile"), 6), "x;;<Control>x"},
        {item(f.menu("mnuEdit"), 1), "o;;<Control>o"},
        {item(f.menu("mnuEdit"), 2), "p;;"},
        {item(f.menu("mnuHelp"), 0), "c;;F1"},
        {item(f.menu("mnuHelp"), 2), "a;;"},
        {item(f.menu("mnuDecimal"), 0), ""},
        {item(f.menu("mnuPop"), 0), "l;;"},
    };
    for (const auto &binding : bindings)
        QCOMPARE(keys(binding.item), QLatin1String(binding.keys));
    QCOMPARE(item(f.menu("mnuFile"), 0)->text(QAccessible::Accelerator), QStringLiteral("Ctrl+L"));

    // The precision items can be checked, before the menu ever opened, and say which one is.
    QAccessibleInterface *decimal = QAccessible::queryAccessibleInterface(f.menu("mnuDecimal"));
    QVERIFY(decimal->child(0)->state().checkable);
    f.openAndClose(f.menu("mnuEdit"));
    QVERIFY(decimal->child(2)->state().checkable);
    QVERIFY(decimal->child(2)->state().checked);
    QVERIFY(!decimal->child(0)->state().checked);
}

void AccessibleNamesTest::listsAndLabelsAreDescribed()
{
    WindowFixture f;
    f.load();
    const auto description = [](QObject *object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Description);
    };
    QCOMPARE(description(f.label("lblInput")), QStringLiteral("Source unit"));
    QCOMPARE(description(f.label("lblResult")), QStringLiteral("Target unit"));
    QCOMPARE(description(f.label("lblOutput")), QStringLiteral("Result"));
    QCOMPARE(description(f.txtInput()), QStringLiteral("Number to convert"));
    QCOMPARE(description(f.lstGroup()), QStringLiteral("Conversion group"));
    QCOMPARE(description(f.lstType()), QStringLiteral("Conversion type"));

    // A label's name is its text, never a fixed one.
    for (const char *name : {"lblInput", "lblResult", "lblOutput"}) {
        QVERIFY2(f.label(name)->accessibleName().isEmpty(), name);
        QCOMPARE(QAccessible::queryAccessibleInterface(f.label(name))->role(),
                 QAccessible::StaticText);
    }
    f.pick(1, 0); // Feet to Meters
    QCOMPARE(QAccessible::queryAccessibleInterface(f.label("lblInput"))->text(QAccessible::Name),
             QStringLiteral("Feet"));
}

void AccessibleNamesTest::aboutBoxControlsAreNamed()
{
    WindowFixture f;
    frmMain *w = f.load();
    frmAbout about(w);
    f.watchdog.allow(&about);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(&about);
    // Told as an alert, as Qt tells its own about boxes: a screen reader then reads every line
    // of it when it opens, not only the title and the long lines.
    QCOMPARE(dialog->role(), QAccessible::AlertMessage);
    QCOMPARE(dialog->text(QAccessible::Name), QStringLiteral("About Mensura"));
    QStringList lines;
    for (int i = 0; i < dialog->childCount(); ++i) {
        QAccessibleInterface *child = dialog->child(i);
        if (child->role() == QAccessible::StaticText && !child->state().invisible)
            lines << child->text(QAccessible::Name);
    }
    QCOMPARE(lines, (QStringList{"About Mensura", "Mensura",
                                 "A Metric / Standard conversion utility for Windows.",
                                 "Date:", "Febuary 25, 1996", "Version:", "1.8.0",
                                 "E-Mail:", "mensura@example.org"}));
    const QStringList faults = auditWidgets(&about);
    QCOMPARE(QAccessible::queryAccessibleInterface(about.findChild<QPushButton *>("cmdOk"))
                 ->text(QAccessible::Name),
             QStringLiteral("OK"));
    about.close();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void AccessibleNamesTest::optionsDialogControlsAreNamed()
{
    WindowFixture f;
    f.load();
    frmOpt dialog(f.settings, f.desktop.fileDialog, *f.window);
    f.watchdog.allow(&dialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&dialog);
    QCOMPARE(iface->role(), QAccessible::Dialog);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Mensura Options"));

    // Every tab's controls, each while its tab is the current one.
    auto *tabs = dialog.findChild<QTabWidget *>("tabOpt");
    QStringList faults;
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        faults << auditWidgets(&dialog);
    }
    QAccessibleInterface *tabBar = QAccessible::queryAccessibleInterface(tabs->tabBar());
    QStringList tabNames;
    for (int i = 0; i < tabBar->childCount(); ++i) {
        if (tabBar->child(i)->role() == QAccessible::PageTab)
            tabNames << tabBar->child(i)->text(QAccessible::Name);
    }
    dialog.close();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QCOMPARE(tabNames, (QStringList{"Status Bar", "Tool Bar", "Calculator"}));
}

void AccessibleNamesTest::unitsAndResultAnnounceTheirChanges()
{
    if (!m_active)
        QSKIP("Qt's accessibility cannot be switched on here (build without Qt's private headers)");
    WindowFixture f;
    f.load();
    g_nameChanges.clear();
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordNameChange);
    const auto restore = qScopeGuard([previous] { QAccessible::installUpdateHandler(previous); });

    f.lstGroup()->setCurrentRow(rowOf(f.lstGroup(), QStringLiteral("Length Conversions")));
    const int feetToMeters = rowOf(f.lstType(), QStringLiteral("Feet to Meters"));
    QVERIFY(feetToMeters >= 0);
    g_nameChanges.clear();
    f.lstType()->setCurrentRow(feetToMeters);
    QCOMPARE(namesAnnounced(f.label("lblInput")), QStringList{"Feet"});
    QCOMPARE(namesAnnounced(f.label("lblResult")), QStringList{"Meters"});

    g_nameChanges.clear();
    f.calculate(QStringLiteral("10"));
    QCOMPARE(namesAnnounced(f.label("lblOutput")), QStringList{"3.048"});

    // Picking another type empties the result: that is announced as well.
    g_nameChanges.clear();
    f.lstType()->setCurrentRow(feetToMeters + 1);
    QVERIFY(namesAnnounced(f.label("lblOutput")).contains(QString()));
    QCOMPARE(namesAnnounced(f.label("lblInput")).last(), f.label("lblInput")->text());
    QVERIFY(!f.label("lblInput")->text().isEmpty());
}

void AccessibleNamesTest::inputBoxIsLabelledByItsUnit()
{
    WindowFixture f;
    f.load();
    f.lstGroup()->setCurrentRow(rowOf(f.lstGroup(), QStringLiteral("Length Conversions")));
    f.lstType()->setCurrentRow(rowOf(f.lstType(), QStringLiteral("Feet to Meters")));
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(f.txtInput());
    QAccessibleInterface *unit = QAccessible::queryAccessibleInterface(f.label("lblInput"));

    const auto related = [](QAccessibleInterface *iface, QAccessible::Relation relation) {
        QList<QObject *> objects;
        for (const auto &[other, kind] : iface->relations(relation))
            objects << other->object();
        return objects;
    };
    QCOMPARE(related(box, QAccessible::Label), QList<QObject *>{f.label("lblInput")});
    QCOMPARE(related(unit, QAccessible::Labelled), QList<QObject *>{f.txtInput()});
    // The box keeps its own name; the label brings the unit.
    QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Number to convert"));
    QCOMPARE(unit->text(QAccessible::Name), QStringLiteral("Feet"));
}

// The names of the objects the focus was told to, in order.
QStringList g_focused;

void recordFocus(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::Focus)
        return;
    if (QAccessibleInterface *iface = event->accessibleInterface())
        g_focused << iface->text(QAccessible::Name);
}

void AccessibleNamesTest::listTellsItsChosenEntryWhenFocused()
{
    if (!m_active)
        QSKIP("Qt's accessibility cannot be switched on here (build without Qt's private headers)");
    WindowFixture f;
    f.load();
    f.lstGroup()->setCurrentRow(rowOf(f.lstGroup(), QStringLiteral("Length Conversions")));
    QWidget *elsewhere = f.button(1);
    elsewhere->setFocus();
    QTRY_VERIFY(elsewhere->hasFocus());
    g_focused.clear();
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(recordFocus);
    const auto restore = qScopeGuard([previous] { QAccessible::installUpdateHandler(previous); });

    // Coming back to the list: first the list, then its chosen entry.
    f.lstGroup()->setFocus(Qt::BacktabFocusReason);
    QTRY_VERIFY(g_focused.size() >= 2);
    g_focused.removeDuplicates(); // the same focus told twice is heard once
    QCOMPARE(g_focused, (QStringList{"Conversion Group", "Length Conversions"}));

    // A list where nothing is chosen yet tells the list alone.
    elsewhere->setFocus();
    QTRY_VERIFY(elsewhere->hasFocus());
    QCoreApplication::processEvents();
    g_focused.clear();
    QVERIFY(!f.lstType()->currentIndex().isValid());
    f.lstType()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(g_focused, (QStringList{"Conversion Type"}));
}

void AccessibleNamesTest::changesAwayFromTheFocusAreAnnounced()
{
    if (!m_active)
        QSKIP("Qt's accessibility cannot be switched on here (build without Qt's private headers)");
    WindowFixture f;
    frmMain *w = f.load();
    f.lstGroup()->setCurrentRow(rowOf(f.lstGroup(), QStringLiteral("Length Conversions")));
    f.lstType()->setCurrentRow(rowOf(f.lstType(), QStringLiteral("Feet to Meters")));
    f.txtInput()->setFocus();
    g_announcements.clear();
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(
        recordAnnouncement);
    const auto restore = qScopeGuard([previous] { QAccessible::installUpdateHandler(previous); });

    struct Step
    {
        const char *what;
        std::function<void()> act;
        QStringList said;
    };
    const std::vector<Step> steps{
        {"Calculate", [&] { f.calculate(QStringLiteral("10")); }, {"3.048 Meters"}},
        {"Calculate again",
         [&] { f.action(QStringLiteral("mnuFileItem0"))->trigger(); },
         {"3.048 Meters"}},
        {"Clear",
         [&] { f.action(QStringLiteral("mnuFileItem1"))->trigger(); },
         {"Input and result cleared"}},
        {"Clear with nothing to clear",
         [&] { f.action(QStringLiteral("mnuFileItem1"))->trigger(); },
         {}},
        {"Paste",
         [&] {
             f.desktop.clipboard.content = QStringLiteral("12.5");
             f.action(QStringLiteral("mnuEditItem0"))->trigger();
         },
         {"12.5 Feet"}},
        {"Paste of no number",
         [&] {
             f.desktop.clipboard.content = QStringLiteral("abc");
             f.action(QStringLiteral("mnuEditItem0"))->trigger();
         },
         {}},
    };
    for (const Step &step : steps) {
        g_announcements.clear();
        step.act();
        QVERIFY2(g_announcements == step.said,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(step.what),
                                                         g_announcements.join(" | "))));
        // Nothing moves the focus away from the box, and nothing new shows in the window.
        QCOMPARE(QApplication::focusWidget(), f.txtInput());
    }
    auto *announcer = w->findChild<QWidget *>(QStringLiteral("announcer"));
    QVERIFY(announcer);
    QVERIFY(announcer->size().isEmpty());
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
}

MENSURA_TEST_MAIN(AccessibleNamesTest)
#include "accessible_names_test.moc"
