#pragma once

#include <QDateTime>
#include <QString>

// The status bar's texts: "Medium Time" is the hour on a 12-hour clock without a leading zero,
// two-digit minutes and the locale's AM/PM designator ("9:05 PM"); "Long Date" is the locale's
// long date format.
QString mediumTime(const QTime &time);
QString longDate(const QDate &date);

struct ClockTexts
{
    QString time;
    QString date;
};
