/*
 * Moves the settings record to and from the store by walking the entry table, with text as the
 * form in between. The system calculator's entry is treated as borrowed: the layout found there
 * goes into intOrigLayout before a chosen style is written over it, and that copy is what
 * shut-down puts back.
 */
#include "settings/settings_io.h"

#include "platform/settings_store.h"
#include "platform/system_profile.h"
#include "settings/settings_table.h"
#include "settings/settings_text.h"

namespace {

const QString kSciCalc = QStringLiteral("SciCalc");
const QString kLayout = QStringLiteral("layout");

// The layout digit found in the entry, read into room for one digit.
qint16 foundCalculatorLayout(SystemProfile &profile)
{
    // Only the first character counts: "05" is cut to "0" and gives 0, while an empty entry gives
    // 1.
    const QString found = profile.GetProfileString(kSciCalc, kLayout, QStringLiteral("1")).left(1);
    return found == u"0" ? 0 : 1;
}

} // namespace

bool readSettings(SettingsStore &store, AppSettings &s)
{
    for (const SettingEntry &entry : kSettingEntries) {
        const QString text = store.read(entry.section, entry.key, defaultSettingText(entry));
        if (!setSettingFromText(entry, text, s))
            return false;
    }
    return true;
}

bool writeSettings(SettingsStore &store, const AppSettings &s)
{
    for (const std::size_t i : kSettingWriteOrder) {
        const SettingEntry &entry = kSettingEntries[i];
        store.write(entry.section, entry.key, settingText(entry, s));
    }
    return store.sync();
}

void rememberCalculatorLayout(SystemProfile &profile, AppSettings &s)
{
    s.intOrigLayout = foundCalculatorLayout(profile);
    // An entry of "7" counts as 1, so with style 1 nothing is written and the "7" stays.
    if (s.intCalcStyle != *s.intOrigLayout)
        writeCalculatorLayout(profile, s.intCalcStyle);
}

void writeCalculatorLayout(SystemProfile &profile, qint16 layout)
{
    profile.WriteProfileString(kSciCalc, kLayout, integerText(layout));
}

void setCalculatorLayout(SystemProfile &profile, AppSettings &s)
{
    // A layout already remembered is kept: after an earlier write the entry holds the chosen
    // style, and reading it again would lose the one to restore.
    if (!s.intOrigLayout)
        s.intOrigLayout = foundCalculatorLayout(profile);
    writeCalculatorLayout(profile, s.intCalcStyle);
}

void restoreCalculatorLayout(SystemProfile &profile, const AppSettings &s)
{
    if (s.intOrigLayout)
        writeCalculatorLayout(profile, *s.intOrigLayout);
}
