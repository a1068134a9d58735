/*
 * Turns a time and a date into display text in the given locale.
 */
#include "ui/clock_text.h"

QString mediumTime(const QTime &time, const QLocale &locale)
{
    // Hours 0 and 12 both show as 12, while 13 gives 1.
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    const QString designator = time.hour() < 12 ? locale.amText() : locale.pmText();
    return QStringLiteral("%1:%2 %3")
        .arg(hour)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(designator);
}

QString longDate(const QDate &date, const QLocale &locale)
{
    return locale.toString(date, QLocale::LongFormat);
}
