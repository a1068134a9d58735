#pragma once

#include <QString>

#include <optional>

// Text forms of the stored values. Integers: optional sign and decimal digits, blanks around
// allowed, within the 16-bit range. Flags: "True" / "False" in any letter case, or a decimal
// integer (0 is false). Anything else does not convert.
std::optional<qint16> integerFromText(const QString &text);
std::optional<bool> booleanFromText(const QString &text);
QString integerText(int value);
QString booleanText(bool value);
