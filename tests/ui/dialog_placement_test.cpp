// The dialogs that have no place of their own, the file dialog and the help viewer, open over
// the window that asks for them and wholly inside the screen's available area, on a screen of
// 1024 x 768 with window frames.
#include "platform/qt/help_viewer.h"
#include "platform/qt/qt_file_dialog.h"
#include "platform/qt/window_placement.h"
#include "test_main.h"
#include "when_modal_shows.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A window of the main window's size, standing where the test puts it.
bool showOwner(QWidget &owner, QPoint at)
{
    // setGeometry places the client area, so with window frames on, the frame's corner lies above
    // and to the left of the point given. That is why the tests compare frameGeometry() and not
    // this point.
    owner.setGeometry(QRect(at, QSize(473, 300)));
    owner.show();
    // The caller has to check the result: a QVERIFY in here would only leave this helper, not the
    // test.
    return QTest::qWaitForWindowExposed(&owner);
}

} // namespace

// The first test checks the arithmetic of placeOver on plain rectangles. The other two open real
// windows on the screen that initMain describes and check where their frames end up.
class DialogPlacementTest : public QObject
{
    Q_OBJECT

public:
    // Before the application: the screen the tests place dialogs on.
    static void initMain();

private Q_SLOTS:
    void overTheOwnerAndOnTheScreen_data();
    void overTheOwnerAndOnTheScreen();
    void helpViewerOpensOverItsOwner_data();
    void helpViewerOpensOverItsOwner();
    void fileDialogOpensOverItsOwner_data();
    void fileDialogOpensOverItsOwner();
};

void DialogPlacementTest::overTheOwnerAndOnTheScreen_data()
{
    QTest::addColumn<QRect>("owner");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    const QRect screen(0, 0, 1024, 768);
    QTest::newRow("on the owner's corner")
        << QRect(67, 40, 475, 343) << QSize(640, 550) << screen << QRect(67, 40, 640, 550);
    // The corner moves back just far enough for the size to fit: 1024 - 640 = 384 across and 768 -
    // 550 = 218 down.
    QTest::newRow("owner near the bottom right")
        << QRect(600, 420, 475, 343) << QSize(640, 550) << screen << QRect(384, 218, 640, 550);
    QTest::newRow("owner partly off the screen")
        << QRect(-100, -50, 475, 343) << QSize(640, 550) << screen << QRect(0, 0, 640, 550);
    // The available area starts at y = 28, so a top of 10 becomes 28 while the left edge keeps the
    // owner's 10.
    QTest::newRow("a panel at the top") << QRect(10, 10, 475, 343) << QSize(640, 550)
                                        << QRect(0, 28, 1024, 740) << QRect(10, 28, 640, 550);
    // A size beyond the area in both directions is cut to the area itself, 1024 x 768.
    QTest::newRow("larger than the screen")
        << QRect(300, 200, 475, 343) << QSize(1200, 900) << screen << screen;
    // Only the height is cut, from 550 to 480, which leaves 0 as the top; the width fits once the
    // left edge moves from 200 to 800 - 640 = 160.
    QTest::newRow("a low screen") << QRect(200, 100, 475, 343) << QSize(640, 550)
                                  << QRect(0, 0, 800, 480) << QRect(160, 0, 640, 480);
}

void DialogPlacementTest::overTheOwnerAndOnTheScreen()
{
    QFETCH(QRect, owner);
    QFETCH(QSize, size);
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    QCOMPARE(placeOver(owner, size, available), placed);
}

void DialogPlacementTest::helpViewerOpensOverItsOwner_data()
{
    QTest::addColumn<QPoint>("ownerAt");
    QTest::newRow("near the top left") << QPoint(67, 67);
    // This owner reaches past the screen, 640 + 473 = 1113 across and 500 + 300 = 800 down, so its
    // dialog cannot simply extend from the owner's corner.
    QTest::newRow("near the bottom right") << QPoint(640, 500);
}

void DialogPlacementTest::helpViewerOpensOverItsOwner()
{
    QFETCH(QPoint, ownerAt);
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("metrika.hlp")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html><head><title>Help</title></head><body><h1>Help</h1></body></html>");
    // Closing writes out the buffered page before the viewer looks for it.
    file.close();

    QWidget owner;
    QVERIFY(showOwner(owner, ownerAt));
    HelpViewer viewer({folder.path()});
    QVERIFY(viewer.showContents(&owner, QStringLiteral("metrika.hlp")));
    QWidget *window = viewer.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    const QRect available = owner.screen()->availableGeometry();
    // Shows that the configured screen is in use; on another one the positions below would prove
    // nothing.
    QCOMPARE(available.height(), 768);
    const QRect frame = window->frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                       .arg(frame.x())
                                                       .arg(frame.y())
                                                       .arg(frame.width())
                                                       .arg(frame.height())));
    // Lying on the screen is not enough, since a dialog far from its owner could do that too.
    QVERIFY(frame.intersects(owner.frameGeometry()));
    // Where there is room, its corner is the owner's.
    if (owner.frameGeometry().left() + frame.width() <= available.right())
        QCOMPARE(frame.left(), owner.frameGeometry().left());
    viewer.close();
}

void DialogPlacementTest::fileDialogOpensOverItsOwner_data()
{
    helpViewerOpensOverItsOwner_data();
}

void DialogPlacementTest::fileDialogOpensOverItsOwner()
{
    QFETCH(QPoint, ownerAt);
    QWidget owner;
    QVERIFY(showOwner(owner, ownerAt));

    QRect frame;
    // Set up before chooseProgram, which does not return until the dialog ends. The frame is read
    // while the dialog is still open, then reject() lets the call finish with no program chosen.
    whenModalShows<QFileDialog>([&](QFileDialog *dialog) {
        frame = dialog->frameGeometry();
        dialog->reject();
    });
    QtFileDialog adapter;
    QCOMPARE(adapter.chooseProgram(&owner, QStringLiteral("Find Application"),
                                   QStringLiteral("Executables (*.exe)|*.exe|")),
             std::nullopt);

    const QRect available = owner.screen()->availableGeometry();
    // A default QRect is empty, so this fails if the callback never recorded a dialog.
    QVERIFY(!frame.isEmpty());
    QVERIFY(available.contains(frame));
    QVERIFY(frame.intersects(owner.frameGeometry()));
    // right() is the last pixel inside, 1023 on a screen 1024 wide.
    if (owner.frameGeometry().left() + frame.width() <= available.right())
        QCOMPARE(frame.topLeft(), owner.frameGeometry().topLeft());
}

void DialogPlacementTest::initMain()
{
    // A screen of 1024 x 768 whose windows have frames, as a desktop gives them.
    static QTemporaryDir config;
    QFile json(config.filePath(QStringLiteral("screen.json")));
    if (!json.open(QIODevice::WriteOnly))
        qFatal("cannot write the screen's configuration");
    json.write(R"({"windowFrameMargins": true,
                   "screens": [{"name": "screen", "x": 0, "y": 0, "width": 1024, "height": 768,
                                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    json.close();
    // Qt reads this variable when the application object is created, after this function has
    // returned. The folder is static for that reason: a local QTemporaryDir would delete the file
    // on return.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + json.fileName().toLocal8Bit());
}

MENSURA_TEST_MAIN(DialogPlacementTest)

#include "dialog_placement_test.moc"
