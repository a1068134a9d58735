#pragma once

// A modal dialog that a test did not ask for runs its own event loop, and the test waits in
// it until CTest's timeout ends the whole program. The watchdog looks for such a dialog from
// every event loop, fails the running test and closes the dialog, so that the test goes on.
// A test that opens a dialog on purpose says so: for a dialog it shows and keeps, allow(dialog);
// for the dialogs it handles while a command runs their event loop, an expectModal() scope.

#include "test_report.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

class ModalWatchdog
{
public:
    explicit ModalWatchdog(TestReport report = failRunningTest)
        : m_report(std::move(report))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { check(); });
        m_timer.start();
    }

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

    // Closes the modal dialog on top, if the test did not ask for it; the timer calls this.
    void check()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || m_expected > 0 || m_allowed.contains(modal))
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
    TestReport m_report;
    QTimer m_timer;
    int m_expected = 0;
    QList<QPointer<QWidget>> m_allowed;
};
