#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

// The status bar's texts: "Medium Time" is the hour on a 12-hour clock without a leading zero,
// two-digit minutes and the locale's AM/PM designator ("9:05 PM"); "Long Date" is the locale's
// long date format. The locale is the user's unless a window has been given another.
QString mediumTime(const QTime &time, const QLocale &locale = QLocale::system());
QString longDate(const QDate &date, const QLocale &locale = QLocale::system());

struct ClockTexts
{
    QString time;
    QString date;
};
