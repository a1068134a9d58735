// The real message box: what each style value shows, and which button comes back.
#include "platform/message_styles.h"
#include "platform/qt/qt_message_box.h"
#include "test_main.h"
#include "when_modal_shows.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <algorithm>

// Checks the message box in two ways, both driven by style values looked up with styleOf(). One
// test has QtMessageBox::prepare() fill a box that stays hidden and reads its properties; the
// other calls show() and answers the box from a callback. The metatype declaration lets the Button
// enum be a column of test data, so a row can state the expected answer directly.
Q_DECLARE_METATYPE(MessageBox::Button)

namespace {

// Gives a pointer into kMessageStyles itself, or null for a value the table lacks; callers check
// it with QVERIFY before they use it.
const MessageStyle *styleOf(int value)
{
    const auto found = std::find_if(std::begin(kMessageStyles), std::end(kMessageStyles),
                                    [value](const MessageStyle &s) { return s.value == value; });
    return found == std::end(kMessageStyles) ? nullptr : found;
}

} // namespace

class MessageBoxTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachStyleShowsItsIconAndButtons_data();
    void eachStyleShowsItsIconAndButtons();
    void theButtonPressedComesBack_data();
    void theButtonPressedComesBack();
};

void MessageBoxTest::eachStyleShowsItsIconAndButtons_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("escape");

    // With both buttons there, Escape must mean Cancel.
    QTest::newRow("17: stop, OK and Cancel")
        << 17 << int(QMessageBox::Critical) << int(QMessageBox::Ok | QMessageBox::Cancel)
        << int(QMessageBox::Cancel);
    // With OK alone, Escape has no Cancel to press and must fall to OK.
    QTest::newRow("48: exclamation, OK")
        << 48 << int(QMessageBox::Warning) << int(QMessageBox::Ok) << int(QMessageBox::Ok);
    QTest::newRow("64: information, OK")
        << 64 << int(QMessageBox::Information) << int(QMessageBox::Ok) << int(QMessageBox::Ok);
}

void MessageBoxTest::eachStyleShowsItsIconAndButtons()
{
    QFETCH(int, style);
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(int, escape);

    const MessageStyle *found = styleOf(style);
    QVERIFY(found);
    QMessageBox box;
    QtMessageBox::prepare(box, QStringLiteral("First line.\r\nSecond line."),
                          QStringLiteral("A title"), found->icon, found->buttons);
    QCOMPARE(int(box.icon()), icon);
    QCOMPARE(int(box.standardButtons()), buttons);
    // Return presses OK (a box with one button makes it the default itself).
    if (buttons & QMessageBox::Cancel)
        QCOMPARE(box.defaultButton(), box.button(QMessageBox::Ok));
    // Both sides are pointers to buttons of this box, so the very same button must be found. For
    // 17 that is Cancel, for 48 and 64 it is OK.
    QCOMPARE(box.escapeButton(), box.button(QMessageBox::StandardButton(escape)));
    QCOMPARE(box.windowTitle(), QStringLiteral("A title"));
    // Line breaks as the program writes them, CR LF, show as one break.
    QCOMPARE(box.text(), QStringLiteral("First line.\nSecond line."));
}

void MessageBoxTest::theButtonPressedComesBack_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("press"); // "ok", "cancel" or "escape"
    QTest::addColumn<MessageBox::Button>("answer");

    QTest::newRow("17, OK") << 17 << "ok" << MessageBox::Button::Ok;
    QTest::newRow("17, Cancel") << 17 << "cancel" << MessageBox::Button::Cancel;
    // Escape gives a different answer by style: Cancel here, but OK for 64 below, whose box has no
    // other button.
    QTest::newRow("17, Escape") << 17 << "escape" << MessageBox::Button::Cancel;
    QTest::newRow("48, OK") << 48 << "ok" << MessageBox::Button::Ok;
    QTest::newRow("64, Escape") << 64 << "escape" << MessageBox::Button::Ok;
}

void MessageBoxTest::theButtonPressedComesBack()
{
    QFETCH(int, style);
    QFETCH(QString, press);
    QFETCH(MessageBox::Button, answer);

    const MessageStyle *found = styleOf(style);
    QVERIFY(found);
    bool shown = false;
    // Set up before show(), which returns only once there is an answer. The lambda holds
    // references to shown and press, which outlive that call.
    whenModalShows<QMessageBox>([&](QMessageBox *box) {
        shown = true;
        if (press == u"escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(press == u"ok" ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    });
    QtMessageBox messageBox;
    QCOMPARE(messageBox.show(nullptr, QStringLiteral("Text"), QStringLiteral("Title"), found->icon,
                             found->buttons),
             answer);
    // Without this, a show() that returned the expected button and put up no box would pass.
    QVERIFY(shown);
}

MENSURA_TEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
