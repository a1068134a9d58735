// The conversion run: the two lists, the input box, Calculate and Clear.
#include "ui/main_window.h"

#include "conversion/catalogue.h"
#include "platform/message_styles.h"
#include "ui/announcer.h"
#include "ui/caption.h"
#include "ui/catalogue_text.h"
#include "ui/input_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

// Returns the selected row, or -1 when nothing is selected. It asks for the selection because a
// list's current row can differ from it.
int selectedIndex(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

void appendText(QListWidget *list, int stringNumber)
{
    auto *item = new QListWidgetItem(catalogueText(conversion::stringText(stringNumber)));
    // One text line a row, as the list's height is made for.
    item->setSizeHint(QSize(0, list->fontMetrics().height()));
    // The list takes ownership of the item, so nothing here deletes it.
    list->addItem(item);
}

} // namespace

// Appends without clearing, so a second call would double the rows. lstGroup_Click turns a row
// back into a group code, so rows must stay in catalogue order.
void frmMain::LoadGroupList()
{
    for (const conversion::Group &group : conversion::groups())
        appendText(lstGroup, group.stringNumber);
}

void frmMain::loadTypeList(int code)
{
    for (const conversion::Group &group : conversion::groups()) {
        if (group.code != code)
            continue;
        // A group's code is also the string number of its first type, and the rest follow on. Code
        // 100 with three types would list strings 100, 101 and 102.
        for (int n = 0; n < group.typeCount; ++n)
            appendText(lstType, code + n);
    }
}

void frmMain::lstGroup_Click()
{
    // Disabled before ClearFields runs, which would otherwise pull the focus from the group list
    // into the box. lstType_Click enables it again.
    txtInput->setEnabled(false);
    {
        // Emptying the type list is no click on it.
        const QSignalBlocker blocker(lstType);
        lstType->clear();
    }
    ClearFields();
    setLabelCaption(lblInput, QString());
    setLabelCaption(lblResult, QString());
    // Without a code the type list stays empty and intGroup keeps its previous value.
    if (const std::optional<int> code = conversion::groupCodeAt(selectedIndex(lstGroup))) {
        loadTypeList(*code);
        intGroup = qint16(*code);
    }
}

void frmMain::lstType_Click()
{
    // The unit captions are emptied first, so they stay blank if no type is found below.
    setLabelCaption(lblInput, QString());
    setLabelCaption(lblResult, QString());
    txtInput->setEnabled(true);
    txtInput->clear();
    setLabelCaption(lblOutput, QString());
    if (const conversion::ConversionType *type = conversion::findType(intGroup,
                                                                      selectedIndex(lstType))) {
        setLabelCaption(lblInput, catalogueText(type->sourceUnit));
        setLabelCaption(lblResult, catalogueText(type->targetUnit));
    }
}

bool frmMain::inputReady() const
{
    return conversion::isNumeric(txtInput->text().toStdString(), m_decimal);
}

bool frmMain::somethingToClear() const
{
    return !txtInput->text().isEmpty() || !lblOutput->text().isEmpty();
}

void frmMain::Calculate()
{
    // The last result goes in alongside the input; Convert stores the one that comes back.
    const conversion::Calculation run = conversion::calculate(
        txtInput->text().toStdString(), intGroup, selectedIndex(lstType),
        conversion::kPrecisions[m_precision], dblResult, m_decimal);
    // A parsed input is kept whatever the outcome. The NoInput case then leaves the fields and any
    // shown result as they were.
    if (run.input)
        dblInput = *run.input;
    switch (run.outcome()) {
    case conversion::Calculation::Outcome::NoInput:
        break;
    case conversion::Calculation::Outcome::InputError:
        inputError();
        break;
    case conversion::Calculation::Outcome::Shown:
        Convert(run);
        // The result appears away from the focus: a screen reader is told it with its unit.
        m_announcer->announce(lblOutput->text() + QLatin1Char(' ') + lblResult->text());
        break;
    }
}

void frmMain::Convert(const conversion::Calculation &run)
{
    // A missing type does not end the run: after the warning the result is still stored and shown.
    // run.text is dereferenced unchecked, so call this only for a Shown outcome.
    if (run.typeMissing)
        NoTypeWarning();
    dblResult = run.result;
    setLabelCaption(lblOutput, QString::fromStdString(*run.text));
}

void frmMain::inputError()
{
    showMessage(m_services.messageBox, this,
                tr("You have entered invalid data in the input box."
                   "\r\nPlease enter numbers, up to ten digits"),
                messageStyle(48), tr("Input Error"));
    Clear();
}

// With both fields empty it returns early: no announcement, no change of focus.
void frmMain::Clear()
{
    if (!somethingToClear())
        return;
    ClearFields();
    m_announcer->announce(tr("Input and result cleared"));
}

// Empties the fields without announcing it, for callers that announce their own outcome or none.
// dblInput and dblResult keep their values.
void frmMain::ClearFields()
{
    txtInput->clear();
    setLabelCaption(lblOutput, QString());
    if (txtInput->isEnabled())
        txtInput->setFocus();
}

void frmMain::NoTypeWarning()
{
    showMessage(m_services.messageBox, this,
                tr("Please select a conversion type from the Conversion Type list box"),
                messageStyle(48), tr("No Conversion Type"));
    // Puts the focus on the list where the missing choice is made.
    lstType->setFocus();
}

void frmMain::SelectAllText(QLineEdit *control)
{
    control->setSelection(0, int(control->text().size()));
}
