#pragma once

#include <QAccessibleWidget>

class QLineEdit;

// What assistive tools see of a line edit: the input box, the path box of the options dialog and
// those inside the file dialog. Qt 6.4's own interface for line edits answers the word, sentence
// and line queries with QTextBoundaryFinder, which never returns when it is asked at the end of
// the text (a screen reader asks just that after the caret moves to the end): the program then
// spins for good. This one answers every text query from its own boundary rules at once, and
// otherwise tells what Qt's does: the box's name, text (masked as shown for a password), caret,
// selection and the label that names it.
class LineEditAccessible final : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *edit);

    // Puts this interface in front of Qt's for every line edit; a later call changes nothing. Qt
    // asks the factory installed last first, and installs its own with the QApplication: call
    // this once the application exists.
    static void install();

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;

    // Text.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // Editing by an assistive tool: the rules of typing hold (an enabled, writable box, its
    // length limit: the input box's own, else the line edit's maximum length).
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    enum class Side { Before, At, After };

    QLineEdit *box() const;
    QString item(Side side, int offset, QAccessible::TextBoundaryType boundaryType,
                 int *startOffset, int *endOffset) const;
    void edit(int startOffset, int endOffset, const QString &text);
};
