#pragma once

// A main window on fake desktop services, loaded as at start-up. Each test gets its own window,
// settings and fakes; a test that leaves a modal dialog open fails.

#include "fakes.h"
#include "settings/app_settings.h"
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

class WindowFixture
{
public:
    FakeDesktop desktop;
    AppSettings settings;
    std::unique_ptr<frmMain> window;

    // Stored entries for the fake store, by "section/key", set before load().
    void store(const QString &sectionKey, const QString &text)
    {
        desktop.store.entries.insert(sectionKey, text);
    }

    frmMain *load()
    {
        window = std::make_unique<frmMain>(settings, desktop.services);
        window->Form_Load();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the main window did not become active");
        return window.get();
    }

    ~WindowFixture()
    {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            modal->close();
            QTest::qFail("a modal dialog was left open", __FILE__, __LINE__);
        }
    }

    template<typename T>
    T *find(const QString &name) const
    {
        T *child = window->findChild<T *>(name);
        if (!child)
            qFatal("no child named %s", qPrintable(name));
        return child;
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
};
