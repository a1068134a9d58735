// RefQt: a Qt 6 Widgets window of roughly the shape the project will have:
// QMainWindow "RefQt" with a menu bar, a QToolBar with 8 actions, a QListWidget
// with 5 items, a QLineEdit, two QLabels and a status bar.  It then waits.
//
// It reports its own timing on stderr (one line, at first paint):
//   REFQT main_ns=<CLOCK_MONOTONIC at main() entry>
//         app_ms=<QApplication constructed> built_ms=<widgets built>
//         show_ms=<after show() returned> expose_ms=<first Expose>
//         paint_ms=<first paint of the main window>
// (all *_ms measured with QElapsedTimer started as main()'s first statement).
// With REFQT_EXIT=1 it quits right after the first paint (for wall-clock runs).
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

long long monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

struct Stamps
{
    long long mainNs = 0;
    double appMs = -1, builtMs = -1, showMs = -1, exposeMs = -1, paintMs = -1;
    bool reported = false;
};

class FirstFrameWatcher : public QObject
{
public:
    FirstFrameWatcher(QElapsedTimer &t, Stamps &s, bool exitAfter)
        : timer(t)
        , stamps(s)
        , exitAfterPaint(exitAfter)
    { }

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (ev->type() == QEvent::Expose && stamps.exposeMs < 0) {
            auto *w = qobject_cast<QWindow *>(obj);
            if (w && w->isExposed())
                stamps.exposeMs = timer.nsecsElapsed() / 1e6;
        } else if (ev->type() == QEvent::Paint && !stamps.reported && obj->isWidgetType()
                   && static_cast<QWidget *>(obj)->isWindow()) {
            stamps.paintMs = timer.nsecsElapsed() / 1e6;
            stamps.reported = true;
            std::fprintf(stderr,
                         "REFQT main_ns=%lld app_ms=%.3f built_ms=%.3f show_ms=%.3f "
                         "expose_ms=%.3f paint_ms=%.3f\n",
                         stamps.mainNs, stamps.appMs, stamps.builtMs, stamps.showMs,
                         stamps.exposeMs, stamps.paintMs);
            std::fflush(stderr);
            if (exitAfterPaint)
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(obj, ev);
    }

private:
    QElapsedTimer &timer;
    Stamps &stamps;
    bool exitAfterPaint;
};

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer timer;
    timer.start();
    Stamps stamps;
    stamps.mainNs = monotonicNs();

    QApplication app(argc, argv);
    stamps.appMs = timer.nsecsElapsed() / 1e6;

    QMainWindow win;
    win.setWindowTitle(QStringLiteral("RefQt"));

    // Menu bar: three menus with a few actions each.
    QMenu *fileMenu = win.menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->addAction(QStringLiteral("&New"));
    fileMenu->addAction(QStringLiteral("&Open..."));
    fileMenu->addSeparator();
    fileMenu->addAction(QStringLiteral("&Quit"), &app, &QCoreApplication::quit);
    QMenu *editMenu = win.menuBar()->addMenu(QStringLiteral("&Edit"));
    editMenu->addAction(QStringLiteral("&Copy"));
    editMenu->addAction(QStringLiteral("&Paste"));
    QMenu *helpMenu = win.menuBar()->addMenu(QStringLiteral("&Help"));
    helpMenu->addAction(QStringLiteral("&About"));

    // Tool bar with 8 actions using the style's built-in icons.
    QToolBar *tb = win.addToolBar(QStringLiteral("Main"));
    const QStyle::StandardPixmap icons[8] = {
        QStyle::SP_FileIcon,         QStyle::SP_DirOpenIcon,       QStyle::SP_DialogSaveButton,
        QStyle::SP_ArrowBack,        QStyle::SP_ArrowForward,      QStyle::SP_BrowserReload,
        QStyle::SP_DialogHelpButton, QStyle::SP_DialogCloseButton,
    };
    for (int i = 0; i < 8; ++i)
        tb->addAction(win.style()->standardIcon(icons[i]), QStringLiteral("Action %1").arg(i + 1));

    // Central area: list on the left, entry + two labels on the right.
    auto *central = new QWidget;
    auto *row = new QHBoxLayout(central);
    auto *list = new QListWidget;
    for (int i = 0; i < 5; ++i)
        list->addItem(QStringLiteral("Item %1").arg(i + 1));
    row->addWidget(list);
    auto *col = new QVBoxLayout;
    auto *edit = new QLineEdit;
    edit->setPlaceholderText(QStringLiteral("Type a value"));
    col->addWidget(edit);
    col->addWidget(new QLabel(QStringLiteral("First label")));
    col->addWidget(new QLabel(QStringLiteral("Second label: 0.000")));
    col->addStretch();
    row->addLayout(col);
    win.setCentralWidget(central);
    win.statusBar()->showMessage(QStringLiteral("Ready"));
    win.resize(473, 278);
    stamps.builtMs = timer.nsecsElapsed() / 1e6;

    const bool exitAfter = qEnvironmentVariableIntValue("REFQT_EXIT") == 1;
    FirstFrameWatcher watcher(timer, stamps, exitAfter);
    win.installEventFilter(&watcher);
    win.winId(); // create the native window now so its QWindow can be watched
    if (QWindow *h = win.windowHandle())
        h->installEventFilter(&watcher);

    win.show();
    stamps.showMs = timer.nsecsElapsed() / 1e6;

    return app.exec();
}
