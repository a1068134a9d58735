#pragma once

// Every stored entry once: its section and key in the store and the AppSettings field it fills.
// The field's type is the entry's kind (a 16-bit integer, a flag, or text taken unchanged) and
// says how its text is read and written; the field's initialiser is its default. Reading,
// writing, the defaults and the fuzzers' checks all go through this table, so an entry added
// here is read, written and checked everywhere.

#include "settings/app_settings.h"

#include <QLatin1String>

#include <array>
#include <cstddef>
#include <variant>

enum class SettingKind { Integer, Boolean, Text };

struct SettingEntry
{
    // Alternatives in the order of SettingKind.
    using Member = std::variant<qint16 AppSettings::*, bool AppSettings::*, QString AppSettings::*>;

    QLatin1String section;
    QLatin1String key;
    Member member;

    constexpr SettingKind kind() const { return static_cast<SettingKind>(member.index()); }
};

// In the order they are read at start-up.
inline constexpr std::array<SettingEntry, 11> kSettingEntries{{
    {QLatin1String("AppState"), QLatin1String("Top"), &AppSettings::intTop},
    {QLatin1String("AppState"), QLatin1String("Left"), &AppSettings::intLeft},
    {QLatin1String("ToolBar"), QLatin1String("Position"), &AppSettings::intTBPosition},
    {QLatin1String("ToolBar"), QLatin1String("Visible"), &AppSettings::blnTBVisible},
    {QLatin1String("ToolBar"), QLatin1String("ToolTips"), &AppSettings::blnToolTips},
    {QLatin1String("StatusBar"), QLatin1String("Visible"), &AppSettings::blnSBVisible},
    {QLatin1String("StatusBar"), QLatin1String("Date"), &AppSettings::blnSBDate},
    {QLatin1String("StatusBar"), QLatin1String("Time"), &AppSettings::blnSBTime},
    {QLatin1String("Calculator"), QLatin1String("Use Windows Calculator"),
     &AppSettings::blnUseWinCalc},
    {QLatin1String("Calculator"), QLatin1String("Calculator Style"), &AppSettings::intCalcStyle},
    {QLatin1String("Calculator"), QLatin1String("User Application Path"), &AppSettings::strAppPath},
}};

// The order they are written at shut-down, as indexes into kSettingEntries: the reading order,
// except that the toolbar's "Visible" goes before its "Position".
inline constexpr std::array<std::size_t, kSettingEntries.size()> kSettingWriteOrder{
    0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10};

namespace settings_table_detail {
constexpr bool writesEveryEntryOnce()
{
    std::array<int, kSettingEntries.size()> seen{};
    for (const std::size_t i : kSettingWriteOrder) {
        if (i >= seen.size() || seen[i]++)
            return false;
    }
    return true;
}
} // namespace settings_table_detail
static_assert(settings_table_detail::writesEveryEntryOnce());

// The field's value as the store keeps it.
QString settingText(const SettingEntry &entry, const AppSettings &settings);

// The default's text, which the store hands back for an absent entry.
QString defaultSettingText(const SettingEntry &entry);

// Converts text into the entry's field; false, with the field left as it was, when the text
// does not convert.
bool setSettingFromText(const SettingEntry &entry, const QString &text, AppSettings &settings);
