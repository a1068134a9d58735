#pragma once

// A main window on fake desktop services, loaded as at start-up. Each test gets its own window,
// settings and fakes. What goes wrong around the test fails the test, and the program goes on
// with the next one: a window that never becomes active, a control that is not there (a
// stand-in takes its place), a modal dialog that the test did not ask for (the watchdog closes
// it) and one that the test leaves open.

#include "fakes.h"
#include "modal_watchdog.h"
#include "settings/app_settings.h"
#include "test_report.h"
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <type_traits>
#include <vector>

class WindowFixture
{
public:
    explicit WindowFixture(TestReport report = failRunningTest)
        : watchdog(report)
        , m_report(std::move(report))
    { }

    FakeDesktop desktop;
    AppSettings settings;
    std::unique_ptr<frmMain> window;
    ModalWatchdog watchdog;

    // Stored entries for the fake store, by "section/key", set before load().
    void store(const QString &sectionKey, const QString &text)
    {
        desktop.store.entries.insert(sectionKey, text);
    }

    frmMain *load()
    {
        window = std::make_unique<frmMain>(settings, desktop.services);
        window->Form_Load();
        activate(window.get());
        return window.get();
    }

    // Makes window the active window, as the user's click would.
    void activate(QWidget *target, int timeout = 5000)
    {
        target->activateWindow();
        if (!QTest::qWaitForWindowActive(target, timeout))
            m_report(
                QStringLiteral("the window %1 did not become active").arg(target->objectName()));
    }

    [[nodiscard]] ModalWatchdog::Expected expectModal() { return watchdog.expectModal(); }

    // Fails the test, and the test goes on.
    void fail(const QString &message) const { m_report(message); }

    ~WindowFixture()
    {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            modal->close();
            m_report(QStringLiteral("a modal dialog was left open"));
        }
    }

    // The child of root named name; when there is none, the test fails and goes on with a
    // stand-in that belongs to no window.
    template<typename T>
    T *findIn(const QObject *root, const QString &name) const
    {
        if (root) {
            if (T *child = root->findChild<T *>(name))
                return child;
        }
        m_report(QStringLiteral("no %1 named %2")
                     .arg(QString::fromLatin1(T::staticMetaObject.className()), name));
        return standIn<T>();
    }

    template<typename T>
    T *find(const QString &name) const
    {
        return findIn<T>(window.get(), name);
    }

    QListWidget *lstGroup() const { return find<QListWidget>(QStringLiteral("lstGroup")); }
    QListWidget *lstType() const { return find<QListWidget>(QStringLiteral("lstType")); }
    QLineEdit *txtInput() const { return find<QLineEdit>(QStringLiteral("txtInput")); }
    QLabel *label(const char *name) const { return find<QLabel>(QLatin1String(name)); }
    QAction *action(const QString &name) const { return find<QAction>(name); }
    QMenu *menu(const char *name) const { return find<QMenu>(QLatin1String(name)); }
    QToolButton *button(int index) const
    {
        return find<QToolButton>(QStringLiteral("cmdTBar%1").arg(index));
    }

    // Picks a group and a type as the user would.
    void pick(int group, int type)
    {
        lstGroup()->setCurrentRow(group);
        if (type >= 0)
            lstType()->setCurrentRow(type);
    }

    void calculate(const QString &input)
    {
        txtInput()->clear();
        QTest::keyClicks(txtInput(), input);
        action(QStringLiteral("mnuFileItem0"))->trigger();
    }

    // Opens a menu as the user would and closes it again, so that its refresh has run.
    void openAndClose(QMenu *menu)
    {
        menu->popup(window->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(menu->isVisible());
        menu->hide();
    }

private:
    template<typename T>
    T *standIn() const
    {
        // A button of some kind where the test asks for any button.
        using Made = std::conditional_t<std::is_abstract_v<T>, QPushButton, T>;
        static_assert(std::is_base_of_v<T, Made>, "no stand-in for this kind of control");
        auto *made = new Made;
        m_standIns.emplace_back(made);
        return made;
    }

    TestReport m_report;
    mutable std::vector<std::unique_ptr<QObject>> m_standIns;
};
