#pragma once

// What reading the settings must do, worked out entry by entry from the text converters, for the
// settings fuzzers to compare ReadSettings with.

#include "check.h"

#include "platform/settings_store.h"
#include "settings/app_settings.h"
#include "settings/settings_io.h"
#include "settings/settings_text.h"

#include <QString>

#include <array>
#include <map>
#include <optional>

namespace fuzzing {

enum class Kind { Integer, Boolean, Text };

struct Entry
{
    const char *section;
    const char *key;
    Kind kind;
};

// In the order ReadSettings reads them.
inline constexpr std::array<Entry, 11> kEntries{{
    {"AppState", "Top", Kind::Integer},
    {"AppState", "Left", Kind::Integer},
    {"ToolBar", "Position", Kind::Integer},
    {"ToolBar", "Visible", Kind::Boolean},
    {"ToolBar", "ToolTips", Kind::Boolean},
    {"StatusBar", "Visible", Kind::Boolean},
    {"StatusBar", "Date", Kind::Boolean},
    {"StatusBar", "Time", Kind::Boolean},
    {"Calculator", "Use Windows Calculator", Kind::Boolean},
    {"Calculator", "Calculator Style", Kind::Integer},
    {"Calculator", "User Application Path", Kind::Text},
}};

inline qint16 *integerField(AppSettings &s, std::size_t entry)
{
    switch (entry) {
    case 0:
        return &s.intTop;
    case 1:
        return &s.intLeft;
    case 2:
        return &s.intTBPosition;
    case 9:
        return &s.intCalcStyle;
    default:
        return nullptr;
    }
}

inline bool *booleanField(AppSettings &s, std::size_t entry)
{
    switch (entry) {
    case 3:
        return &s.blnTBVisible;
    case 4:
        return &s.blnToolTips;
    case 5:
        return &s.blnSBVisible;
    case 6:
        return &s.blnSBDate;
    case 7:
        return &s.blnSBTime;
    case 8:
        return &s.blnUseWinCalc;
    default:
        return nullptr;
    }
}

// The default's text, as ReadSettings offers it to the store for an absent entry.
inline QString defaultText(std::size_t entry)
{
    AppSettings d = AppSettings::Defaults();
    switch (kEntries[entry].kind) {
    case Kind::Integer:
        return IntegerText(*integerField(d, entry));
    case Kind::Boolean:
        return BooleanText(*booleanField(d, entry));
    case Kind::Text:
        return d.strAppPath;
    }
    return {};
}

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
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        const Entry &e = kEntries[i];
        const QString text = store.read(kSettingsApplication, QString::fromLatin1(e.section),
                                        QString::fromLatin1(e.key), defaultText(i));
        switch (e.kind) {
        case Kind::Integer: {
            const std::optional<qint16> value = IntegerFromText(text);
            FUZZ_CHECK(value == expectedInteger(text));
            if (!value)
                return expected;
            *integerField(expected.settings, i) = *value;
            break;
        }
        case Kind::Boolean: {
            const std::optional<bool> value = BooleanFromText(text);
            FUZZ_CHECK(value == expectedBoolean(text));
            if (!value)
                return expected;
            *booleanField(expected.settings, i) = *value;
            break;
        }
        case Kind::Text:
            expected.settings.strAppPath = text;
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
    AppSettings s = AppSettings::Defaults();
    s.intTop = -12345;
    s.intLeft = 23456;
    s.blnTBVisible = !s.blnTBVisible;
    s.intTBPosition = 7;
    s.blnToolTips = !s.blnToolTips;
    s.blnSBVisible = !s.blnSBVisible;
    s.blnSBDate = !s.blnSBDate;
    s.blnSBTime = !s.blnSBTime;
    s.blnUseWinCalc = !s.blnUseWinCalc;
    s.intCalcStyle = -3;
    s.strAppPath = QStringLiteral("/sentinel/calculator");
    s.intOrigLayout = 1;
    return s;
}

// ReadSettings from start must give what the converters give, entry by entry.
inline ExpectedRead checkRead(SettingsStore &store, const AppSettings &start)
{
    const ExpectedRead expected = expectedRead(store, start);
    AppSettings read = start;
    const bool ok = ReadSettings(store, read);
    FUZZ_CHECK(ok == expected.ok);
    FUZZ_CHECK(read == expected.settings);
    return {read, ok};
}

} // namespace fuzzing
