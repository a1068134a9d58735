#include "ui/line_edit_accessible.h"

#include "ui/input_box.h"

#include <QLineEdit>
#include <QList>

namespace {

bool endsSentence(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?');
}

// Where each text item of the kind starts, in order; an item runs up to the next start or the
// end of the text. A character is one code point; a word runs from its first non-blank character
// to the next word (its trailing blanks belong to it); a sentence ends after ".", "!" or "?"
// followed by blanks ("10.5" is one); a line edit has one line and one paragraph.
QList<int> itemStarts(const QString &text, QAccessible::TextBoundaryType type)
{
    QList<int> starts;
    for (int i = 0; i < text.size(); ++i) {
        if (i == 0) {
            starts << 0;
            continue;
        }
        const bool wordStart = !text[i].isSpace() && text[i - 1].isSpace();
        bool start = false;
        switch (type) {
        case QAccessible::CharBoundary:
            start = !(text[i].isLowSurrogate() && text[i - 1].isHighSurrogate());
            break;
        case QAccessible::WordBoundary:
            start = wordStart;
            break;
        case QAccessible::SentenceBoundary:
            if (wordStart) {
                int j = i - 1;
                while (j > 0 && text[j].isSpace())
                    --j;
                start = endsSentence(text[j]);
            }
            break;
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary:
        case QAccessible::NoBoundary:
            break;
        }
        if (start)
            starts << i;
    }
    return starts;
}

// Where the character at offset stands, in the box's coordinates; empty past the text.
QRect characterBox(const QLineEdit *box, int offset)
{
    const QString shown = box->displayText();
    if (offset < 0 || offset >= shown.size())
        return QRect();
    // The text is laid out in one run from the caret's place: a character stands as far from
    // the caret as the text between them is wide.
    const QFontMetrics metrics(box->font());
    const QRect line = box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int left = line.center().x() + metrics.horizontalAdvance(shown.left(offset))
                     - metrics.horizontalAdvance(shown.left(box->cursorPosition()));
    return QRect(left, line.top(), metrics.horizontalAdvance(shown.mid(offset, 1)), line.height());
}

QAccessibleInterface *lineEditFactory(const QString &, QObject *object)
{
    auto *edit = qobject_cast<QLineEdit *>(object);
    // A spin box's line edit is read through the spin box, as Qt does.
    if (!edit || edit->objectName() == QLatin1String("qt_spinbox_lineedit"))
        return nullptr;
    return new LineEditAccessible(edit);
}

} // namespace

LineEditAccessible::LineEditAccessible(QLineEdit *edit)
    : QAccessibleWidget(edit, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("textChanged(QString)"));
}

void LineEditAccessible::install()
{
    // Qt installs a factory once, however often it is asked to.
    QAccessible::installFactory(lineEditFactory);
}

QLineEdit *LineEditAccessible::box() const
{
    return static_cast<QLineEdit *>(widget());
}

void *LineEditAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LineEditAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return box()->displayText();
    const QString told = QAccessibleWidget::text(t);
    // An empty box tells what its greyed hint says it is for.
    if (told.isEmpty() && t == QAccessible::Description)
        return box()->placeholderText();
    return told;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t == QAccessible::Value)
        edit(0, characterCount(), text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State LineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = box()->isReadOnly();
    state.editable = !state.readOnly;
    state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

void LineEditAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = *startOffset + int(box()->selectedText().size());
}

int LineEditAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void LineEditAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int length = characterCount();
    startOffset = qBound(0, startOffset, length);
    endOffset = qBound(0, endOffset, length);
    box()->setSelection(startOffset, endOffset - startOffset);
}

int LineEditAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(qBound(0, position, characterCount()));
}

QString LineEditAccessible::text(int startOffset, int endOffset) const
{
    const QString shown = box()->displayText();
    startOffset = qBound(0, startOffset, int(shown.size()));
    endOffset = qBound(startOffset, endOffset, int(shown.size()));
    return shown.mid(startOffset, endOffset - startOffset);
}

QString LineEditAccessible::item(Side side, int offset, QAccessible::TextBoundaryType boundaryType,
                                 int *startOffset, int *endOffset) const
{
    const QString shown = box()->displayText();
    const int length = int(shown.size());
    // By convention -2 asks at the caret and -1 at the end of the text.
    if (offset == -2)
        offset = cursorPosition();
    else if (offset == -1)
        offset = length;
    if (offset < 0 || offset > length) {
        *startOffset = *endOffset = -1;
        return QString();
    }

    const QList<int> starts = itemStarts(shown, boundaryType);
    // The item at the offset. At the end of the text there is no character, but the last word,
    // sentence or line still reaches it.
    qsizetype at = starts.size();
    if (boundaryType != QAccessible::CharBoundary || offset < length) {
        const int probe = qMin(offset, length - 1);
        at = 0;
        while (at + 1 < starts.size() && starts[at + 1] <= probe)
            ++at;
    }
    const qsizetype wanted = side == Side::Before ? at - 1 : side == Side::After ? at + 1 : at;
    if (wanted < 0 || wanted >= starts.size()) {
        // No such item: an empty range where the text begins or ends.
        *startOffset = *endOffset = wanted < 0 ? 0 : length;
        return QString();
    }
    *startOffset = starts[wanted];
    *endOffset = wanted + 1 < starts.size() ? starts[wanted + 1] : length;
    return shown.mid(*startOffset, *endOffset - *startOffset);
}

QString LineEditAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    return item(Side::Before, offset, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    return item(Side::After, offset, boundaryType, startOffset, endOffset);
}

QString LineEditAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    return item(Side::At, offset, boundaryType, startOffset, endOffset);
}

int LineEditAccessible::characterCount() const
{
    return int(box()->displayText().size());
}

QRect LineEditAccessible::characterRect(int offset) const
{
    const QRect local = characterBox(box(), offset);
    return local.isNull() ? QRect() : QRect(box()->mapToGlobal(local.topLeft()), local.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint &point) const
{
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The box scrolls to show the caret: past the end of the range, then back to its start.
    setCursorPosition(endIndex);
    setCursorPosition(startIndex);
}

QString LineEditAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One font and colour for the whole text.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void LineEditAccessible::deleteText(int startOffset, int endOffset)
{
    edit(startOffset, endOffset, QString());
}

void LineEditAccessible::insertText(int offset, const QString &text)
{
    edit(offset, offset, text);
}

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    edit(startOffset, endOffset, text);
}

void LineEditAccessible::edit(int startOffset, int endOffset, const QString &text)
{
    QLineEdit *input = box();
    if (!input->isEnabled() || input->isReadOnly())
        return;
    QString changed = input->text();
    const int length = int(changed.size());
    startOffset = qBound(0, startOffset, length);
    endOffset = qBound(startOffset, endOffset, length);
    changed.replace(startOffset, endOffset - startOffset, text);
    // Deleting is always allowed; what is put in must fit, as when it is typed.
    const auto *inputBox = qobject_cast<const InputBox *>(input);
    const int limit = inputBox ? inputBox->lengthLimit() : input->maxLength();
    if (!text.isEmpty() && changed.size() > limit)
        return;
    input->setText(changed);
    input->setCursorPosition(startOffset + int(text.size()));
}
