#pragma once

// A modal dialog that a test did not ask for runs its own event loop, and the test waits in
// it until CTest's timeout ends the whole program. The watchdog looks for such a dialog from
// every event loop, fails the running test and closes the dialog, so that the test goes on.
// A test that opens a dialog on purpose says so: for a dialog it shows and keeps, allow(dialog);
// for the dialogs it handles while a command runs their event loop, an expectModal() scope; for
// one dialog of a kind that whenModalShows (when_modal_shows.h) handles, nothing more.
//
// Every Qt test program has one for its whole run (test_main.h); a fixture may make its own,
// which answers for the dialogs while it lives.

#include "test_report.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <list>

class ModalWatchdog
{
public:
    explicit ModalWatchdog(TestReport report = failRunningTest)
        : m_report(std::move(report))
        , m_outer(s_current)
    {
        s_current = this;
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { check(); });
        m_timer.start();
    }
    ~ModalWatchdog() { s_current = m_outer; }
    ModalWatchdog(const ModalWatchdog &) = delete;
    ModalWatchdog &operator=(const ModalWatchdog &) = delete;

    // While the returned scope lasts, the test handles every modal dialog itself.
    class Expected
    {
    public:
        explicit Expected(int &count)
            : m_count(count)
        {
            ++m_count;
        }
        ~Expected() { --m_count; }
        Expected(const Expected &) = delete;
        Expected &operator=(const Expected &) = delete;

    private:
        int &m_count;
    };
    [[nodiscard]] Expected expectModal() { return Expected(m_expected); }

    // dialog belongs to the test, which closes it.
    void allow(QWidget *dialog) { m_allowed << dialog; }

    // While the returned scope lasts, a modal dialog that matches is the test's; any other is
    // not. Whichever watchdog answers at the time honours it.
    using Match = std::function<bool(QWidget *)>;
    class Awaited
    {
    public:
        explicit Awaited(Match match)
            : m_at(s_awaited.insert(s_awaited.end(), std::move(match)))
        { }
        ~Awaited() { s_awaited.erase(m_at); }
        Awaited(const Awaited &) = delete;
        Awaited &operator=(const Awaited &) = delete;

    private:
        std::list<Match>::iterator m_at;
    };

    // Closes the modal dialog on top, if the test did not ask for it; the timer calls this. Only
    // the watchdog made last answers, so that a fixture's own expectations hold.
    void check()
    {
        if (s_current != this)
            return;
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || m_expected > 0 || m_allowed.contains(modal)
            || std::any_of(s_awaited.begin(), s_awaited.end(),
                           [modal](const Match &match) { return match(modal); }))
            return;
        m_report(QStringLiteral("an unexpected modal dialog opened: %1 \"%2\" (%3); closed it")
                     .arg(QString::fromLatin1(modal->metaObject()->className()),
                          modal->windowTitle(), modal->objectName()));
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    }

private:
    inline static ModalWatchdog *s_current = nullptr;
    inline static std::list<Match> s_awaited;

    TestReport m_report;
    ModalWatchdog *m_outer;
    QTimer m_timer;
    int m_expected = 0;
    QList<QPointer<QWidget>> m_allowed;
};
