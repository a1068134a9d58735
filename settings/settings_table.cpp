/*
 * Turns a table entry's field into text and back by visiting its member pointer, whose type picks
 * the conversion at compile time. Writing goes through the textOf overloads and reading through
 * valueOf, so a new field type needs a fitting case in both.
 */
#include "settings/settings_table.h"

#include "settings/settings_text.h"

#include <type_traits>

namespace {

QString textOf(qint16 value)
{
    return integerText(value);
}

QString textOf(bool value)
{
    return booleanText(value);
}

QString textOf(const QString &value)
{
    return value;
}

template<class T>
std::optional<T> valueOf(const QString &text)
{
    if constexpr (std::is_same_v<T, qint16>)
        return integerFromText(text);
    else if constexpr (std::is_same_v<T, bool>)
        return booleanFromText(text);
    else
        return text;
}

} // namespace

QString settingText(const SettingEntry &entry, const AppSettings &settings)
{
    return std::visit([&settings](auto member) { return textOf(settings.*member); }, entry.member);
}

QString defaultSettingText(const SettingEntry &entry)
{
    // The text comes from a fresh record's initialisers, whatever the current settings are: the
    // entry for intTop gives "1000".
    return settingText(entry, AppSettings{});
}

bool setSettingFromText(const SettingEntry &entry, const QString &text, AppSettings &settings)
{
    return std::visit(
        [&](auto member) {
            using Value = std::remove_cvref_t<decltype(settings.*member)>;
            const std::optional<Value> value = valueOf<Value>(text);
            if (value)
                settings.*member = *value;
            return value.has_value();
        },
        entry.member);
}
