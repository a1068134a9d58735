#include "settings/settings_io.h"

#include "platform/settings_store.h"
#include "platform/system_profile.h"
#include "settings/settings_table.h"
#include "settings/settings_text.h"

namespace {

const QString kSciCalc = QStringLiteral("SciCalc");
const QString kLayout = QStringLiteral("layout");

// The layout digit found in the entry, read into room for one digit.
qint16 FoundCalculatorLayout(SystemProfile &profile)
{
    const QString found = profile.GetProfileString(kSciCalc, kLayout, QStringLiteral("1")).left(1);
    return found == u"0" ? 0 : 1;
}

} // namespace

bool ReadSettings(SettingsStore &store, AppSettings &s)
{
    for (const SettingEntry &entry : kSettingEntries) {
        const QString text = store.read(entry.section, entry.key, DefaultSettingText(entry));
        if (!SetSettingFromText(entry, text, s))
            return false;
    }
    return true;
}

bool WriteSettings(SettingsStore &store, const AppSettings &s)
{
    for (const std::size_t i : kSettingWriteOrder) {
        const SettingEntry &entry = kSettingEntries[i];
        store.write(entry.section, entry.key, SettingText(entry, s));
    }
    return store.sync();
}

void RememberCalculatorLayout(SystemProfile &profile, AppSettings &s)
{
    s.intOrigLayout = FoundCalculatorLayout(profile);
    if (s.intCalcStyle != *s.intOrigLayout)
        WriteCalculatorLayout(profile, s.intCalcStyle);
}

void WriteCalculatorLayout(SystemProfile &profile, qint16 layout)
{
    profile.WriteProfileString(kSciCalc, kLayout, IntegerText(layout));
}

void SetCalculatorLayout(SystemProfile &profile, AppSettings &s)
{
    if (!s.intOrigLayout)
        s.intOrigLayout = FoundCalculatorLayout(profile);
    WriteCalculatorLayout(profile, s.intCalcStyle);
}

void RestoreCalculatorLayout(SystemProfile &profile, const AppSettings &s)
{
    if (s.intOrigLayout)
        WriteCalculatorLayout(profile, *s.intOrigLayout);
}
