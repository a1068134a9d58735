// A line edit's text as an assistive tool reads it (the input box, the options dialog's path box,
// the file dialog's boxes): every text query, at every offset from before the text to past its
// end, is answered at once and with a range that holds what it says (Qt 6.4's own line-edit
// interface never returns from some of them).

#include "test_main.h"
#include "ui/input_box.h"
#include "ui/line_edit_accessible.h"
#include "ui/options_dialog.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QFileDialog>
#include <QSpinBox>
#include <QTest>

#include <memory>

namespace {

using Boundary = QAccessible::TextBoundaryType;

const Boundary kBoundaries[] = {QAccessible::CharBoundary,      QAccessible::WordBoundary,
                                QAccessible::SentenceBoundary,  QAccessible::LineBoundary,
                                QAccessible::ParagraphBoundary, QAccessible::NoBoundary};

struct Item
{
    QString text;
    int start;
    int end;

    bool operator==(const Item &other) const
    {
        return text == other.text && start == other.start && end == other.end;
    }
};

enum class Side { Before, At, After };

Item query(QAccessibleTextInterface *text, Side side, int offset, Boundary boundary)
{
    Item item{{}, -7, -7};
    switch (side) {
    case Side::Before:
        item.text = text->textBeforeOffset(offset, boundary, &item.start, &item.end);
        break;
    case Side::At:
        item.text = text->textAtOffset(offset, boundary, &item.start, &item.end);
        break;
    case Side::After:
        item.text = text->textAfterOffset(offset, boundary, &item.start, &item.end);
        break;
    }
    return item;
}

// The boxes the program has: its own input box and plain line edits.
enum class Kind { InputBox, LineEdit };

std::unique_ptr<QLineEdit> makeBox(Kind kind)
{
    if (kind == Kind::InputBox) {
        auto box = std::make_unique<InputBox>();
        box->setLengthLimit(20);
        return box;
    }
    return std::make_unique<QLineEdit>();
}

QString show(const Item &item)
{
    return QStringLiteral("\"%1\" [%2, %3]").arg(item.text).arg(item.start).arg(item.end);
}

} // namespace

namespace QTest {
template<>
char *toString(const Item &item)
{
    return qstrdup(qPrintable(show(item)));
}
} // namespace QTest

class LineEditTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void ourInterfaceAnswersForTheBox();
    void ourInterfaceAnswersForEveryLineEdit();
    void everyQueryHoldsItsRange_data();
    void everyQueryHoldsItsRange();
    void itemsAtKnownPlaces_data();
    void itemsAtKnownPlaces();
    void editingKeepsTheBoxRules();
    void editingAPlainLineEdit();
};

void LineEditTextTest::initTestCase()
{
    // As the program does once its application exists.
    LineEditAccessible::install();
}

void LineEditTextTest::ourInterfaceAnswersForTheBox()
{
    InputBox box;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(dynamic_cast<LineEditAccessible *>(iface));
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QVERIFY(iface->textInterface());
    QVERIFY(iface->editableTextInterface());
    QVERIFY(iface->state().editable);

    box.setText(QStringLiteral("12.5"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("12.5"));
    QCOMPARE(iface->textInterface()->characterCount(), 4);
    box.setSelection(1, 2);
    int start = -1;
    int end = -1;
    iface->textInterface()->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, 3));
    QCOMPARE(iface->textInterface()->selectionCount(), 1);

    // The characters stand side by side in the box, left to right; past the text there is none.
    box.resize(200, 30);
    const QRect first = iface->textInterface()->characterRect(0);
    const QRect second = iface->textInterface()->characterRect(1);
    QVERIFY(first.width() > 0 && first.height() > 0);
    QCOMPARE(second.left(), first.left() + first.width());
    QCOMPARE(second.top(), first.top());
    QVERIFY(iface->textInterface()->characterRect(4).isNull());
    QVERIFY(iface->textInterface()->characterRect(-1).isNull());
    QCOMPARE(iface->textInterface()->offsetAtPoint(QPoint(second.left() + 1, second.center().y())),
             1);
}

void LineEditTextTest::ourInterfaceAnswersForEveryLineEdit()
{
    // The line edits a screen reader can reach: a plain one, the options dialog's path box and
    // every one in the file dialog it opens (Qt's own, file name box included).
    QLineEdit plain;
    WindowFixture f;
    f.load();
    frmOpt options(f.settings, f.desktop.fileDialog, *f.window);
    auto *path = options.findChild<QLineEdit *>(QStringLiteral("txtPathName"));
    QVERIFY(path);
    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    const QList<QLineEdit *> inFileDialog = files.findChildren<QLineEdit *>();
    QVERIFY(!inFileDialog.isEmpty());

    QList<QLineEdit *> boxes{&plain, path};
    boxes << inFileDialog;
    for (QLineEdit *box : boxes) {
        const QString what = box->objectName() + QLatin1Char(' ') + box->metaObject()->className();
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
        QVERIFY2(dynamic_cast<LineEditAccessible *>(iface), qPrintable(what));
        QCOMPARE(iface->role(), QAccessible::EditableText);
        box->setText(QStringLiteral("/usr/bin/calc"));
        box->setCursorPosition(13);
        // The query that never returned from Qt's own: the word at the caret after the text.
        int start = -1;
        int end = -1;
        const QString word = iface->textInterface()->textAtOffset(-2, QAccessible::WordBoundary,
                                                                  &start, &end);
        QCOMPARE(word, QStringLiteral("/usr/bin/calc"));
        QCOMPARE(std::pair(start, end), std::pair(0, 13));
    }
    // The path box is named by its label.
    QCOMPARE(QAccessible::queryAccessibleInterface(path)->text(QAccessible::Name),
             QStringLiteral("Path"));

    // A spin box answers for its line edit itself, as in Qt.
    QSpinBox spin;
    QVERIFY(!dynamic_cast<LineEditAccessible *>(
        QAccessible::queryAccessibleInterface(spin.findChild<QLineEdit *>())));
}

void LineEditTextTest::everyQueryHoldsItsRange_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    for (const char *text :
         {"", "7", "10", "-12.5", "1 0", "  3.5e+2  ", "1. 2! 3", "a\U0001F600b"})
        QTest::addRow("input box %s", text) << int(Kind::InputBox) << QString::fromUtf8(text) << 1;
    for (const char *text : {"", "/usr/bin/gnome-calculator", "/opt/My Tools/calc --mode=sci",
                             "C:\\Apps\\calc.exe. Next one", "a\U0001F600b"})
        QTest::addRow("line edit %s", text) << int(Kind::LineEdit) << QString::fromUtf8(text) << 1;
}

void LineEditTextTest::everyQueryHoldsItsRange()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(int, caret);
    const std::unique_ptr<QLineEdit> owned = makeBox(Kind(kind));
    QLineEdit &box = *owned;
    box.setText(text);
    box.setCursorPosition(caret);
    QAccessibleTextInterface *iface = QAccessible::queryAccessibleInterface(&box)->textInterface();
    const int length = int(text.size());
    const Item nothing{{}, -1, -1};

    for (Boundary boundary : kBoundaries) {
        const QString where = QStringLiteral("boundary %1").arg(int(boundary));
        for (Side side : {Side::Before, Side::At, Side::After}) {
            for (int offset = -3; offset <= length + 2; ++offset) {
                const Item item = query(iface, side, offset, boundary);
                const QString context = QStringLiteral("%1, side %2, offset %3: %4")
                                            .arg(where)
                                            .arg(int(side))
                                            .arg(offset)
                                            .arg(show(item));
                if (offset < -2 || offset > length) {
                    QVERIFY2(item == nothing, qPrintable(context));
                    continue;
                }
                QVERIFY2(0 <= item.start && item.start <= item.end && item.end <= length,
                         qPrintable(context));
                QVERIFY2(item.text == text.mid(item.start, item.end - item.start),
                         qPrintable(context));
                // -1 is the end of the text, -2 the caret.
                if (offset == -1)
                    QCOMPARE(item, query(iface, side, length, boundary));
                if (offset == -2)
                    QCOMPARE(item, query(iface, side, box.cursorPosition(), boundary));
                if (offset < 0)
                    continue;

                const Item at = query(iface, Side::At, offset, boundary);
                if (side == Side::At && !item.text.isEmpty())
                    QVERIFY2(item.start <= offset && offset <= item.end, qPrintable(context));
                // The item before ends where the one at the offset begins, the one after
                // begins where it ends.
                if (side == Side::Before && !item.text.isEmpty())
                    QVERIFY2(item.end == at.start, qPrintable(context));
                if (side == Side::After && !item.text.isEmpty())
                    QVERIFY2(item.start == at.end, qPrintable(context));
            }
        }
        // Walking from item to item covers the text once, without gaps or overlaps.
        QString walked;
        for (int offset = 0; offset < length;) {
            const Item at = query(iface, Side::At, offset, boundary);
            QVERIFY2(at.start == offset && at.end > offset, qPrintable(where + show(at)));
            walked += at.text;
            offset = at.end;
        }
        QCOMPARE(walked, text);
    }
}

void LineEditTextTest::itemsAtKnownPlaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("boundary");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");

    const auto row = [](const char *name, const char *text, Side side, int offset, Boundary b,
                        const char *expected, int start, int end) {
        QTest::newRow(name) << QString::fromUtf8(text) << int(side) << offset << int(b)
                            << QString::fromUtf8(expected) << start << end;
    };
    // The queries a screen reader makes with the caret at the end of "10".
    row("word at the end", "10", Side::At, 2, QAccessible::WordBoundary, "10", 0, 2);
    row("sentence at the end", "10", Side::At, 2, QAccessible::SentenceBoundary, "10", 0, 2);
    row("line at the end", "10", Side::At, 2, QAccessible::LineBoundary, "10", 0, 2);
    row("paragraph at the end", "10", Side::At, 2, QAccessible::ParagraphBoundary, "10", 0, 2);
    row("no character at the end", "10", Side::At, 2, QAccessible::CharBoundary, "", 2, 2);
    row("character before the end", "10", Side::Before, 2, QAccessible::CharBoundary, "0", 1, 2);
    row("nothing after the end", "10", Side::After, 2, QAccessible::WordBoundary, "", 2, 2);
    row("nothing before the start", "10", Side::Before, 0, QAccessible::WordBoundary, "", 0, 0);
    row("end of text by -1", "10", Side::At, -1, QAccessible::WordBoundary, "10", 0, 2);
    row("past the end", "10", Side::At, 3, QAccessible::WordBoundary, "", -1, -1);
    row("empty box", "", Side::At, 0, QAccessible::LineBoundary, "", 0, 0);
    // Words take their trailing blanks; leading blanks are an item of their own.
    row("leading blanks", " 12.5 ab", Side::At, 0, QAccessible::WordBoundary, " ", 0, 1);
    row("number with blank", " 12.5 ab", Side::At, 3, QAccessible::WordBoundary, "12.5 ", 1, 6);
    row("word after", " 12.5 ab", Side::After, 3, QAccessible::WordBoundary, "ab", 6, 8);
    row("word before", " 12.5 ab", Side::Before, 7, QAccessible::WordBoundary, "12.5 ", 1, 6);
    // A decimal point ends no sentence; a full stop and a blank do.
    row("one sentence", "10.5", Side::At, 3, QAccessible::SentenceBoundary, "10.5", 0, 4);
    row("first sentence", "1. 2", Side::At, 0, QAccessible::SentenceBoundary, "1. ", 0, 3);
    row("second sentence", "1. 2", Side::After, 0, QAccessible::SentenceBoundary, "2", 3, 4);
    // A sentence holds all its words, and only a word after an ending starts the next one.
    row("words of one sentence", "12 m is. 3 ft", Side::At, 4, QAccessible::SentenceBoundary,
        "12 m is. ", 0, 9);
    row("sentence after several words", "12 m is. 3 ft", Side::After, 1,
        QAccessible::SentenceBoundary, "3 ft", 9, 13);
    row("sentence before its last word", "Why? Ask it!", Side::Before, 9,
        QAccessible::SentenceBoundary, "Why? ", 0, 5);
    row("last word's sentence", "Why? Ask it!", Side::At, 9, QAccessible::SentenceBoundary,
        "Ask it!", 5, 12);
    row("whole line", "1. 2", Side::At, 1, QAccessible::LineBoundary, "1. 2", 0, 4);
    // A character outside the basic plane is one character.
    row("wide character", "a\U0001F600b", Side::At, 1, QAccessible::CharBoundary, "\U0001F600", 1,
        3);
    row("after wide", "a\U0001F600b", Side::After, 1, QAccessible::CharBoundary, "b", 3, 4);
}

void LineEditTextTest::itemsAtKnownPlaces()
{
    QFETCH(QString, text);
    QFETCH(int, side);
    QFETCH(int, offset);
    QFETCH(int, boundary);
    QFETCH(QString, expected);
    QFETCH(int, start);
    QFETCH(int, end);
    InputBox box;
    box.setText(text);
    QAccessibleTextInterface *iface = QAccessible::queryAccessibleInterface(&box)->textInterface();
    QCOMPARE(query(iface, Side(side), offset, Boundary(boundary)), (Item{expected, start, end}));
}

void LineEditTextTest::editingKeepsTheBoxRules()
{
    InputBox box;
    box.setLengthLimit(10);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&box);
    QAccessibleEditableTextInterface *editable = iface->editableTextInterface();

    iface->setText(QAccessible::Value, QStringLiteral("10"));
    QCOMPARE(box.text(), QStringLiteral("10"));
    editable->insertText(1, QStringLiteral("2"));
    QCOMPARE(box.text(), QStringLiteral("120"));
    QCOMPARE(box.cursorPosition(), 2);
    // Past the length limit nothing is put in, as when it is typed.
    editable->insertText(3, QStringLiteral("12345678"));
    QCOMPARE(box.text(), QStringLiteral("120"));
    editable->replaceText(0, 3, QStringLiteral("1234567890"));
    QCOMPARE(box.text(), QStringLiteral("1234567890"));

    // A longer text from a paste can still be shortened.
    box.setText(QStringLiteral("123456789012345"));
    editable->deleteText(10, 15);
    QCOMPARE(box.text(), QStringLiteral("1234567890"));
    // Offsets outside the text are kept inside it.
    editable->deleteText(8, 99);
    QCOMPARE(box.text(), QStringLiteral("12345678"));

    // A disabled box takes nothing.
    box.setEnabled(false);
    iface->setText(QAccessible::Value, QStringLiteral("5"));
    editable->insertText(0, QStringLiteral("5"));
    QCOMPARE(box.text(), QStringLiteral("12345678"));
}

void LineEditTextTest::editingAPlainLineEdit()
{
    QLineEdit box;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&box);
    QAccessibleEditableTextInterface *editable = iface->editableTextInterface();

    // No limit of the input box's: a path is as long as it is.
    const QString path = QStringLiteral("/usr/local/bin/gnome-calculator");
    iface->setText(QAccessible::Value, path);
    QCOMPARE(box.text(), path);
    editable->replaceText(0, 4, QStringLiteral("/opt"));
    QCOMPARE(box.text(), QStringLiteral("/opt/local/bin/gnome-calculator"));
    QCOMPARE(box.cursorPosition(), 4);

    // Its own maximum length holds.
    box.setMaxLength(8);
    box.setText(QStringLiteral("/bin/bc"));
    editable->insertText(7, QStringLiteral("xx"));
    QCOMPARE(box.text(), QStringLiteral("/bin/bc"));
    editable->insertText(7, QStringLiteral("x"));
    QCOMPARE(box.text(), QStringLiteral("/bin/bcx"));

    // Neither a read-only nor a disabled box takes anything, as with typing.
    box.setReadOnly(true);
    QVERIFY(iface->state().readOnly);
    QVERIFY(!iface->state().editable);
    editable->deleteText(0, 8);
    QCOMPARE(box.text(), QStringLiteral("/bin/bcx"));
    box.setReadOnly(false);
    box.setEnabled(false);
    iface->setText(QAccessible::Value, QStringLiteral("bc"));
    QCOMPARE(box.text(), QStringLiteral("/bin/bcx"));

    // A password box tells only what it shows.
    box.setEnabled(true);
    box.setEchoMode(QLineEdit::Password);
    QVERIFY(iface->state().passwordEdit);
    QVERIFY(!iface->text(QAccessible::Value).contains(QStringLiteral("bin")));
    QCOMPARE(iface->text(QAccessible::Value).size(), 8);
    int start = -1;
    int end = -1;
    QVERIFY(!iface->textInterface()
                 ->textAtOffset(0, QAccessible::LineBoundary, &start, &end)
                 .contains(QStringLiteral("bin")));
}

MENSURA_TEST_MAIN(LineEditTextTest)
#include "line_edit_text_test.moc"
