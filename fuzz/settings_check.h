#pragma once

// What reading the settings must do, worked out entry by entry from the text converters, for the
// settings fuzzers to compare readSettings with.

#include "check.h"

#include "platform/settings_store.h"
#include "settings/app_settings.h"
#include "settings/settings_io.h"
#include "settings/settings_table.h"
#include "settings/settings_text.h"

#include <QString>

#include <optional>
#include <type_traits>
#include <variant>

namespace fuzzing {

// The converters by their description, written out again: blanks (as QString::trimmed takes
// them) around an optional sign and decimal digits; integers within 16 bits, flags any integer
// (zero is false) or "True" / "False" in any case.
struct Digits
{
    bool negative = false;
    QString significant; // without leading zeros; empty for zero
};

inline std::optional<Digits> decimalDigits(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    Digits d;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        d.negative = t[i++] == u'-';
    if (i == t.size())
        return std::nullopt;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        if (!d.significant.isEmpty() || c != u'0')
            d.significant += t[i];
    }
    return d;
}

inline std::optional<qint16> expectedInteger(const QString &text)
{
    const std::optional<Digits> d = decimalDigits(text);
    if (!d || d->significant.size() > 5)
        return std::nullopt;
    const int magnitude = d->significant.isEmpty() ? 0 : d->significant.toInt();
    const int value = d->negative ? -magnitude : magnitude;
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<qint16>(value);
}

inline std::optional<bool> expectedBoolean(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    const std::optional<Digits> d = decimalDigits(t);
    if (!d)
        return std::nullopt;
    return !d->significant.isEmpty();
}

struct ExpectedRead
{
    AppSettings settings;
    bool ok = false;
};

// Converts the store's entries one by one into a copy of start, stopping at the first that does
// not convert, and checks the converters against their description on the way.
inline ExpectedRead expectedRead(SettingsStore &store, const AppSettings &start)
{
    ExpectedRead expected{start, false};
    for (const SettingEntry &e : kSettingEntries) {
        const QString text = store.read(e.section, e.key, defaultSettingText(e));
        switch (e.kind()) {
        case SettingKind::Integer: {
            const std::optional<qint16> value = integerFromText(text);
            FUZZ_CHECK(value == expectedInteger(text));
            if (!value)
                return expected;
            expected.settings.*std::get<qint16 AppSettings::*>(e.member) = *value;
            break;
        }
        case SettingKind::Boolean: {
            const std::optional<bool> value = booleanFromText(text);
            FUZZ_CHECK(value == expectedBoolean(text));
            if (!value)
                return expected;
            expected.settings.*std::get<bool AppSettings::*>(e.member) = *value;
            break;
        }
        case SettingKind::Text:
            expected.settings.*std::get<QString AppSettings::*>(e.member) = text;
            break;
        }
    }
    expected.ok = true;
    return expected;
}

// A record unlike the defaults in every field, to see that a failed read leaves the fields after
// the failing entry as they were.
inline AppSettings sentinelRecord()
{
    AppSettings s;
    qint16 number = -12345;
    for (const SettingEntry &e : kSettingEntries) {
        std::visit(
            [&s, &number](auto member) {
                using Value = std::remove_cvref_t<decltype(s.*member)>;
                if constexpr (std::is_same_v<Value, qint16>)
                    s.*member = number--;
                else if constexpr (std::is_same_v<Value, bool>)
                    s.*member = !(s.*member);
                else
                    s.*member = QStringLiteral("/sentinel/") + s.*member;
            },
            e.member);
    }
    s.intOrigLayout = 1;
    return s;
}

// readSettings from start must give what the converters give, entry by entry.
inline ExpectedRead checkRead(SettingsStore &store, const AppSettings &start)
{
    const ExpectedRead expected = expectedRead(store, start);
    AppSettings read = start;
    const bool ok = readSettings(store, read);
    FUZZ_CHECK(ok == expected.ok);
    FUZZ_CHECK(read == expected.settings);
    return {read, ok};
}

} // namespace fuzzing
