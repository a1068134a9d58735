// The window's geometry beyond English: a translation's captions fit, and a right-to-left
// desktop mirrors the window.
#include "ui/main_window.h"

#include "conversion/catalogue.h"
#include "conversion/string_table.h"
#include "ui/catalogue_text.h"
#include "ui/clock_text.h"
#include "ui/layout_fit.h"
#include "ui/panel3d.h"

#include <QLabel>
#include <QListWidget>
#include <QMenuBar>

void frmMain::fitTranslation()
{
    QStringList groupNames;
    QStringList typeNames;
    for (const conversion::Group &group : conversion::groups()) {
        groupNames << catalogueText(conversion::stringText(group.stringNumber));
        for (int n = 0; n < group.typeCount; ++n)
            typeNames << catalogueText(conversion::stringText(group.code + n));
    }
    setTextsToFit(lstGroup, groupNames);
    setTextsToFit(lstType, typeNames);

    // The clock's texts are the user's locale's: every month and weekday, and every hour.
    QStringList times;
    QStringList dates;
    for (int hour = 0; hour < 24; ++hour)
        times << mediumTime(QTime(hour, 58), locale());
    for (int month = 1; month <= 12; ++month) {
        for (int day = 22; day <= 28; ++day)
            dates << longDate(QDate(2026, month, day), locale());
    }
    setTextsToFit(pnlTime, times);
    setTextsToFit(pnlDate, dates);

    // The unit names and the result are set as the user picks; they run under the lists as
    // they do in English. The tip sizes itself to its caption where it shows. The menu bar
    // shows every title.
    m_client->setFixedSize(growToFit(m_client, {ToolTip, lblInput, lblOutput, lblResult},
                                     QSize(menuBar()->sizeHint().width(), 0)));
}

void frmMain::mirrorForDirection()
{
    mirrorPlacement(m_client);
}
