#include "settings/app_settings.h"

void AppSettings::SetDefaults()
{
    const std::optional<qint16> layout = intOrigLayout;
    *this = AppSettings{};
    intOrigLayout = layout;
}
