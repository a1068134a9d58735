#include "settings/app_settings.h"

AppSettings AppSettings::Defaults()
{
    AppSettings s;
    s.intTop = 1000;
    s.intLeft = 1000;
    s.blnTBVisible = true;
    s.intTBPosition = 1;
    s.blnToolTips = true;
    s.blnSBVisible = true;
    s.blnSBDate = true;
    s.blnSBTime = true;
    s.blnUseWinCalc = true;
    s.intCalcStyle = 1;
    s.strAppPath = QStringLiteral("calc.exe");
    return s;
}

void AppSettings::SetDefaults()
{
    const std::optional<qint16> layout = intOrigLayout;
    *this = Defaults();
    intOrigLayout = layout;
}
