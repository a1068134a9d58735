/*
 * Resets the record by whole assignment, carrying the unstored layout across it.
 */
#include "settings/app_settings.h"

void AppSettings::setDefaults()
{
    const std::optional<qint16> layout = intOrigLayout;
    *this = AppSettings{};
    intOrigLayout = layout;
}
