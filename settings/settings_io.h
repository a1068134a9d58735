#pragma once

#include "settings/app_settings.h"

class SettingsStore;
class SystemProfile;

// The application name under which the settings store keeps Mensura's entries.
inline const QString kSettingsApplication = QStringLiteral("UnitDesk");

// Reads the eleven stored entries in their order, each converted and put into its field at
// once. False at the first entry that does not convert; the fields read so far keep their
// new values and the caller falls back to the defaults.
bool readSettings(SettingsStore &store, AppSettings &settings);

// Writes the eleven entries (the toolbar's "Visible" before its "Position") and flushes the
// store; false when the store could not be written, in which case the previous file stays.
bool writeSettings(SettingsStore &store, const AppSettings &settings);

// Start-up: remembers the system calculator's layout and, when the chosen style differs, sets
// it. A value that does not start with "0" or "1" counts as "1".
void rememberCalculatorLayout(SystemProfile &profile, AppSettings &settings);

// Writes a layout digit to the system calculator's entry.
void writeCalculatorLayout(SystemProfile &profile, qint16 layout);

// Before a start of the system calculator: sets the chosen style. When no layout was remembered
// at start-up (the system calculator was not in use then, or the store could not be read), the
// one found now is remembered first, so that shut-down undoes this write too.
void setCalculatorLayout(SystemProfile &profile, AppSettings &settings);

// Shut-down: writes the remembered layout back; nothing when none was remembered, since
// writing a layout that was never read would change the calculator's own setting.
void restoreCalculatorLayout(SystemProfile &profile, const AppSettings &settings);
