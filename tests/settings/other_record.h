#pragma once

#include "settings/app_settings.h"

// A record that differs from the defaults in every persisted field, to start a read from: a
// field the read forgets to set then shows.
inline AppSettings unlikeTheDefaults()
{
    AppSettings s;
    s.intTop = -7;
    s.intLeft = 9;
    s.blnTBVisible = false;
    s.intTBPosition = 2;
    s.blnToolTips = false;
    s.blnSBVisible = false;
    s.blnSBDate = false;
    s.blnSBTime = false;
    s.blnUseWinCalc = false;
    s.intCalcStyle = 0;
    s.strAppPath = QStringLiteral("/opt/other");
    return s;
}
