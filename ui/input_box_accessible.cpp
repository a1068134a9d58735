#include "ui/input_box_accessible.h"

#include "ui/input_box.h"

#include <QList>

namespace {

bool endsSentence(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char('!') || c == QLatin1Char('?');
}

// Where each text item of the kind starts, in order; an item runs up to the next start or the
// end of the text. A character is one code point; a word runs from its first non-blank character
// to the next word (its trailing blanks belong to it); a sentence ends after ".", "!" or "?"
// followed by blanks ("10.5" is one); the box has one line and one paragraph.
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

QAccessibleInterface *inputBoxFactory(const QString &, QObject *object)
{
    if (auto *box = qobject_cast<InputBox *>(object))
        return new InputBoxAccessible(box);
    return nullptr;
}

} // namespace

InputBoxAccessible::InputBoxAccessible(InputBox *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
    addControllingSignal(QStringLiteral("textChanged(QString)"));
}

void InputBoxAccessible::install()
{
    // Qt installs a factory once, however often it is asked to.
    QAccessible::installFactory(inputBoxFactory);
}

InputBox *InputBoxAccessible::box() const
{
    return static_cast<InputBox *>(widget());
}

void *InputBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString InputBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return box()->displayText();
    return QAccessibleWidget::text(t);
}

void InputBoxAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t == QAccessible::Value)
        edit(0, characterCount(), text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State InputBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = box()->isReadOnly();
    state.selectableText = true;
    return state;
}

void InputBoxAccessible::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !box()->hasSelectedText())
        return;
    *startOffset = box()->selectionStart();
    *endOffset = *startOffset + int(box()->selectedText().size());
}

int InputBoxAccessible::selectionCount() const
{
    return box()->hasSelectedText() ? 1 : 0;
}

void InputBoxAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void InputBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box()->deselect();
}

void InputBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int length = characterCount();
    startOffset = qBound(0, startOffset, length);
    endOffset = qBound(0, endOffset, length);
    box()->setSelection(startOffset, endOffset - startOffset);
}

int InputBoxAccessible::cursorPosition() const
{
    return box()->cursorPosition();
}

void InputBoxAccessible::setCursorPosition(int position)
{
    box()->setCursorPosition(qBound(0, position, characterCount()));
}

QString InputBoxAccessible::text(int startOffset, int endOffset) const
{
    const QString shown = box()->displayText();
    startOffset = qBound(0, startOffset, int(shown.size()));
    endOffset = qBound(startOffset, endOffset, int(shown.size()));
    return shown.mid(startOffset, endOffset - startOffset);
}

QString InputBoxAccessible::item(Side side, int offset, QAccessible::TextBoundaryType boundaryType,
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

QString InputBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int *startOffset, int *endOffset) const
{
    return item(Side::Before, offset, boundaryType, startOffset, endOffset);
}

QString InputBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int *startOffset, int *endOffset) const
{
    return item(Side::After, offset, boundaryType, startOffset, endOffset);
}

QString InputBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    return item(Side::At, offset, boundaryType, startOffset, endOffset);
}

int InputBoxAccessible::characterCount() const
{
    return int(box()->displayText().size());
}

QRect InputBoxAccessible::characterRect(int offset) const
{
    const QRect local = box()->characterBox(offset);
    return local.isNull() ? QRect() : QRect(box()->mapToGlobal(local.topLeft()), local.size());
}

int InputBoxAccessible::offsetAtPoint(const QPoint &point) const
{
    return box()->cursorPositionAt(box()->mapFromGlobal(point));
}

void InputBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The box scrolls to show the caret: past the end of the range, then back to its start.
    setCursorPosition(endIndex);
    setCursorPosition(startIndex);
}

QString InputBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One font and colour for the whole text.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

void InputBoxAccessible::deleteText(int startOffset, int endOffset)
{
    edit(startOffset, endOffset, QString());
}

void InputBoxAccessible::insertText(int offset, const QString &text)
{
    edit(offset, offset, text);
}

void InputBoxAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    edit(startOffset, endOffset, text);
}

void InputBoxAccessible::edit(int startOffset, int endOffset, const QString &text)
{
    InputBox *input = box();
    if (!input->isEnabled() || input->isReadOnly())
        return;
    QString changed = input->text();
    const int length = int(changed.size());
    startOffset = qBound(0, startOffset, length);
    endOffset = qBound(startOffset, endOffset, length);
    changed.replace(startOffset, endOffset - startOffset, text);
    // Deleting is always allowed; what is put in must fit, as when it is typed.
    if (!text.isEmpty() && changed.size() > input->lengthLimit())
        return;
    input->setText(changed);
    input->setCursorPosition(startOffset + int(text.size()));
}
