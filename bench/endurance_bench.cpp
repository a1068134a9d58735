// A long run of the program's window doing what a user does, round after round: a group and a
// type picked, a number converted and copied, the precision changed, the input cleared, the
// about box and the options dialog opened and closed. Prints the resident memory and the heap
// in use once a minute, so that growth over the run shows.
//
//   endurance_bench [minutes]        20 by default
//
// Runs on the platform Qt is given (an X display: bench/memory.sh starts one), with the real
// desktop adapters and a home of its own.
#include "platform/qt/real_desktop.h"
#include "settings/app_settings.h"
#include "settings/settings_io.h"
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace {

double residentMiB()
{
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double heapMiB()
{
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// Closes the dialog a command opens, as its close box would, once it is up.
void closeDialogSoon()
{
    QTimer::singleShot(150, [] {
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
}

class Round
{
public:
    explicit Round(frmMain &window)
        : m_window(window)
        , m_groups(window.findChild<QListWidget *>(QStringLiteral("lstGroup")))
        , m_types(window.findChild<QListWidget *>(QStringLiteral("lstType")))
        , m_input(window.findChild<QLineEdit *>(QStringLiteral("txtInput")))
    { }

    bool ready() const { return m_groups && m_types && m_input && m_groups->count() > 0; }

    // One step of the round; the next call takes the next.
    void step()
    {
        switch (m_step++ % 8) {
        case 0:
            m_groups->setCurrentRow(m_turn % m_groups->count());
            break;
        case 1:
            if (m_types->count() > 0)
                m_types->setCurrentRow(m_turn % m_types->count());
            break;
        case 2:
            m_input->setText(QString::number(1 + m_turn % 997));
            trigger("mnuFileItem0"); // Calculate
            break;
        case 3:
            trigger("mnuEditItem1"); // Copy
            break;
        case 4:
            trigger(QStringLiteral("mnuDecimalItem%1").arg(m_turn % 5).toLatin1().constData());
            break;
        case 5:
            trigger("mnuFileItem1"); // Clear
            break;
        case 6:
            closeDialogSoon();
            trigger("mnuHelpItem2"); // About
            break;
        case 7:
            closeDialogSoon();
            trigger("mnuFileItem4"); // Options
            ++m_turn;
            break;
        }
    }

private:
    void trigger(const char *name)
    {
        if (auto *action = m_window.findChild<QAction *>(QLatin1String(name));
            action && action->isEnabled())
            action->trigger();
    }

    frmMain &m_window;
    QListWidget *m_groups;
    QListWidget *m_types;
    QLineEdit *m_input;
    int m_step = 0;
    int m_turn = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    const int minutes = argc > 1 ? std::atoi(argv[1]) : 20;
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.filePath(QStringLiteral("cache")).toLocal8Bit());
    // The home folder is this process's alone (mode 0700), as a runtime folder must be.
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QApplication app(argc, argv);

    RealDesktop desktop(kSettingsApplication);
    AppSettings settings;
    frmMain window(settings, desktop.services);
    window.Form_Load();

    Round round(window);
    if (!round.ready()) {
        std::fputs("the window has no lists to work with\n", stderr);
        return 1;
    }
    std::printf("minute  resident_MiB  heap_MiB\n");
    std::printf("%6d  %12.1f  %8.1f\n", 0, residentMiB(), heapMiB());
    std::fflush(stdout);

    QElapsedTimer clockRun;
    clockRun.start();
    int minute = 0;
    QTimer steps;
    QObject::connect(&steps, &QTimer::timeout, &app, [&] {
        // Dialogs run their own event loops; a step waits until they have closed.
        if (QApplication::activeModalWidget())
            return;
        round.step();
    });
    QTimer report;
    QObject::connect(&report, &QTimer::timeout, &app, [&] {
        ++minute;
        std::printf("%6d  %12.1f  %8.1f\n", minute, residentMiB(), heapMiB());
        std::fflush(stdout);
        if (minute >= minutes)
            QCoreApplication::quit();
    });
    steps.start(40);
    report.start(60 * 1000);
    return app.exec();
}
