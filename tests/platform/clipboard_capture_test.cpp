// The real clipboard and mouse capture, as far as the offscreen platform has them.
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_mouse_capture.h"
#include "test_main.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QTest>
#include <QWidget>

// Checks the two adapters against Qt's own state: QGuiApplication::clipboard() supplies or shows
// the content, and QWidget::mouseGrabber() tells who holds the mouse. Each data row names a kind
// of content, which clipboardText() turns into real clipboard data before it reads through the
// adapter. The clipboard is shared by the whole process, so each clipboard test first sets the
// content it starts from.
class ClipboardCaptureTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void clipboardText_data();
    void clipboardText();
    void setTextReplacesWhatWasThere();
    void captureIsTakenAndReleased();
};

void ClipboardCaptureTest::clipboardText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "empty"
                           << "";
    QTest::newRow("a picture only") << "picture"
                                    << "";
    QTest::newRow("data of another kind only") << "other"
                                               << "";
    QTest::newRow("plain text") << "text"
                                << "12.5";
}

void ClipboardCaptureTest::clipboardText()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);

    QClipboard *clipboard = QGuiApplication::clipboard();
    // Drops what an earlier row or test left; the "empty" row adds nothing after this.
    clipboard->clear();
    if (kind == u"picture") {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        clipboard->setImage(picture);
    } else if (kind == u"other") {
        // The clipboard takes ownership of the data. The bytes spell 12.5, but under a type that
        // is not text, so the expected text is empty.
        auto *data = new QMimeData;
        data->setData(QStringLiteral("application/x-mensura-test"), "12.5");
        clipboard->setMimeData(data);
    } else if (kind == u"text") {
        clipboard->setText(QStringLiteral("12.5"));
    }
    QCOMPARE(QtClipboard().text(), text);
}

void ClipboardCaptureTest::setTextReplacesWhatWasThere()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    clipboard->setImage(picture);
    QtClipboard adapter;
    adapter.setText(QStringLiteral(".6096"));
    QCOMPARE(adapter.text(), QStringLiteral(".6096"));
    // The text must take the picture's place, not join it.
    QVERIFY(!clipboard->mimeData()->hasImage());
}

void ClipboardCaptureTest::captureIsTakenAndReleased()
{
    QWidget window;
    auto *first = new QWidget(&window);
    auto *second = new QWidget(&window);
    window.show();
    // Qt lets only visible widgets grab the mouse; both children exist before show(), so they
    // become visible with the window.
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QtMouseCapture capture;
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    capture.sendMovesTo(first);
    QCOMPARE(QWidget::mouseGrabber(), first);
    // Taken again by the same widget, and passed on to another.
    capture.sendMovesTo(first);
    QCOMPARE(QWidget::mouseGrabber(), first);
    // With no release in between, the grab must go straight from first to second.
    capture.sendMovesTo(second);
    QCOMPARE(QWidget::mouseGrabber(), second);
    capture.stopSendingMoves();
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    // Nothing to release, and no widget to give it to: both do nothing.
    capture.stopSendingMoves();
    capture.sendMovesTo(nullptr);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
}

MENSURA_TEST_MAIN(ClipboardCaptureTest)
#include "clipboard_capture_test.moc"
