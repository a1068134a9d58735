/*
 * Checks how a decimal comma or point is chosen from locale settings, first for a single locale
 * name and then for the three environment variables that can hold one. Both tests walk a table of
 * plain values passed as arguments, so the variables of the session running them are not what is
 * tested.
 */
#include "conversion/locale_decimal.h"

#include <gtest/gtest.h>

#include <string_view>

namespace conversion {
namespace {

struct NameCase
{
    std::string_view name;
    char decimal;
};

// Names as the C library and desktops write them, and as users mistype them.
constexpr NameCase nameCases[] = {
    {"de_DE.UTF-8", ','},
    {"de_DE", ','},
    {"de", ','},
    {"DE_de", ','},
    {"de-DE", ','},
    {"de_DE@euro", ','},
    {"de_DE.ISO-8859-15@euro", ','},
    {"de_AT.utf8", ','},
    {"de_CH.UTF-8", '.'},
    {"de_LI", '.'},
    {"de_XX", ','},
    {"fr_FR.UTF-8", ','},
    {"fr_CA", ','},
    {"es_ES.UTF-8", ','},
    {"es_MX.UTF-8", '.'},
    {"es_US", '.'},
    {"es_419", '.'},
    {"ru_RU.UTF-8", ','},
    {"ru_UA", ','},
    {"it_IT", ','},
    {"it_CH", '.'},
    {"en_US.UTF-8", '.'},
    {"en_GB", '.'},
    {"en_DK.UTF-8", ','},
    {"en_ZA", ','},
    {"pt_BR", ','},
    {"sr_RS@latin", ','},
    {"ca_ES@valencia", ','},
    {"ast_ES", ','},
    {"nds_DE", ','},
    {"ja_JP.UTF-8", '.'},
    {"zh_CN", '.'},
    {"ar_EG", '.'},
    {"ar_DZ", ','},
    {"ms_MY", '.'},
    {"ms_ID", ','},
    {"deu_DE", ','},
    {"ger", ','},
    {"de_Latn_DE", ','},
    {"de.UTF-8_CH", ','},
    {"C", '.'},
    {"POSIX", '.'},
    {"C.UTF-8", '.'},
    {"", '.'},
    {"_DE", '.'},
    {"d", '.'},
    {"deutsch", '.'},
    {"xx_DE", '.'},
};

TEST(LocaleDecimal, ByName)
{
    // A known territory can override its language, an unknown one does not: de_CH takes a point,
    // de_XX keeps the comma of de. An unknown language gives a point even before DE, as in xx_DE.
    for (const NameCase &c : nameCases)
        EXPECT_EQ(decimalSeparatorOfLocale(c.name), c.decimal) << '"' << c.name << '"';
}

// A null pointer is an unset variable, an empty string one that is set to nothing.
struct EnvironmentCase
{
    const char *lcAll;
    const char *lcNumeric;
    const char *lang;
    char decimal;
};

// LC_ALL before LC_NUMERIC before LANG; an empty variable is no variable.
constexpr EnvironmentCase environmentCases[] = {
    {nullptr, nullptr, nullptr, '.'},
    {nullptr, nullptr, "de_DE.UTF-8", ','},
    {nullptr, "en_US.UTF-8", "de_DE.UTF-8", '.'},
    {nullptr, "de_DE.UTF-8", "en_US.UTF-8", ','},
    {"C", "de_DE.UTF-8", "de_DE.UTF-8", '.'},
    {"ru_RU.UTF-8", "C", "C", ','},
    {"", "", "fr_FR.UTF-8", ','},
    {"", "C", "fr_FR.UTF-8", '.'},
    {nullptr, "", "es_ES", ','},
};

TEST(LocaleDecimal, ByEnvironment)
{
    // In the row "", "C", "fr_FR.UTF-8" the empty LC_ALL is passed over and C settles on a point
    // before LANG is reached.
    for (const EnvironmentCase &c : environmentCases) {
        EXPECT_EQ(decimalSeparatorOfEnvironment(c.lcAll, c.lcNumeric, c.lang), c.decimal)
            << (c.lcAll ? c.lcAll : "(unset)") << ' ' << (c.lcNumeric ? c.lcNumeric : "(unset)")
            << ' ' << (c.lang ? c.lang : "(unset)");
    }
}

} // namespace
} // namespace conversion
