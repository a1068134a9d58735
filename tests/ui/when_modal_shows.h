#pragma once

#include "modal_watchdog.h"
#include "test_report.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>

// Runs act on the modal dialog of type T once the command that opens it runs the dialog's own
// event loop; the test waits in that loop until act closes the dialog. Until then the watchdog
// lets a dialog of type T through, and only that: another one is still closed and reported.
// When no such dialog shows within timeout, that is reported, and act never runs.
template<typename T>
void whenModalShows(const std::function<void(T *)> &act,
                    std::chrono::milliseconds timeout = std::chrono::seconds(10),
                    TestReport report = failRunningTest)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    auto awaited = std::make_shared<ModalWatchdog::Awaited>(
        [](QWidget *modal) { return qobject_cast<T *>(modal) != nullptr; });
    const QDeadlineTimer deadline(timeout);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, act, awaited, deadline, timeout, report]() mutable {
                         if (auto *modal = qobject_cast<T *>(QApplication::activeModalWidget())) {
                             timer->stop();
                             timer->deleteLater();
                             act(modal);
                             // A dialog that act left open is the watchdog's again.
                             awaited.reset();
                             return;
                         }
                         if (deadline.hasExpired()) {
                             timer->stop();
                             timer->deleteLater();
                             awaited.reset();
                             report(QStringLiteral("no modal %1 showed within %2 ms")
                                        .arg(QString::fromLatin1(T::staticMetaObject.className()))
                                        .arg(qint64(timeout.count())));
                         }
                     });
    timer->start();
}
