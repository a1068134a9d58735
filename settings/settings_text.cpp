/*
 * Converts integers and flags to and from their stored text. Both readers use decimalInteger,
 * which takes any number of digits; only integerFromText applies the 16-bit range, so "70000"
 * fails as an integer but is true as a flag.
 */
#include "settings/settings_text.h"

namespace {

// Sign and digits with blanks around; nullopt for anything else. Saturates far beyond 16 bits,
// which is enough to tell in range from out of range.
std::optional<long long> decimalInteger(const QString &text)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
        negative = t[i] == u'-';
        ++i;
    }
    // Blank text or a lone sign has no digits; without this check it would read as 0.
    if (i == t.size())
        return std::nullopt;
    long long value = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Growth stops at ten digits, at most 9999999999, so a long text cannot overflow; the
        // remaining characters are still checked to be digits.
        if (value < 1'000'000'000)
            value = value * 10 + (c - u'0');
    }
    return negative ? -value : value;
}

} // namespace

std::optional<qint16> integerFromText(const QString &text)
{
    const std::optional<long long> value = decimalInteger(text);
    if (!value || *value < -32768 || *value > 32767)
        return std::nullopt;
    return static_cast<qint16>(*value);
}

std::optional<bool> booleanFromText(const QString &text)
{
    const QString t = text.trimmed();
    if (t.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    if (const std::optional<long long> value = decimalInteger(t))
        return *value != 0;
    return std::nullopt;
}

QString integerText(int value)
{
    return QString::number(value);
}

QString booleanText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}
