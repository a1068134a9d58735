/*
 * Checks how setting texts become 16-bit integers and flags, and back. Two tables pair a text with
 * its expected value, and a last test feeds the written forms to the readers.
 */
#include "settings/settings_text.h"

#include <gtest/gtest.h>

namespace {

struct IntegerCase
{
    const char *text;
    // nullopt where the text must be refused.
    std::optional<qint16> value;
};

TEST(SettingsText, IntegerKeys)
{
    // Both limits stand beside their nearest outsiders: "32767" reads, while "32768" gives nullopt
    // instead of wrapping to -32768. Blanks may surround a number but not split it.
    const IntegerCase cases[] = {
        {"1000", 1000},
        {"-45", -45},
        {"+2", 2},
        {" 7 ", 7},
        {"0", 0},
        {"32767", 32767},
        {"-32768", -32768},
        {"32768", std::nullopt},
        {"-32769", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"abc", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        {"-", std::nullopt},
        {"1 2", std::nullopt},
        {"True", std::nullopt},
    };
    for (const IntegerCase &c : cases)
        EXPECT_EQ(integerFromText(QString::fromLatin1(c.text)), c.value) << c.text;
}

struct BooleanCase
{
    const char *text;
    std::optional<bool> value;
};

TEST(SettingsText, FlagKeys)
{
    // Words match whole in any case; whole numbers count as true unless zero, so "-1" is true and
    // "00" false.
    const BooleanCase cases[] = {
        {"True", true},      {"False", false},      {"TRUE", true},        {"false", false},
        {"tRuE", true},      {"1", true},           {"0", false},          {"-1", true},
        {"00", false},       {"", std::nullopt},    {"yes", std::nullopt}, {"Truth", std::nullopt},
        {"T", std::nullopt}, {"1.0", std::nullopt},
    };
    for (const BooleanCase &c : cases)
        EXPECT_EQ(booleanFromText(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(SettingsText, WrittenFormsReadBack)
{
    for (int value : {-32768, -45, 0, 2, 1000, 32767}) {
        EXPECT_EQ(integerFromText(integerText(value)), value);
    }
    EXPECT_EQ(integerText(-45), QStringLiteral("-45"));
    // Reading ignores case, so only these exact comparisons would notice "true" written for
    // "True".
    EXPECT_EQ(booleanText(true), QStringLiteral("True"));
    EXPECT_EQ(booleanText(false), QStringLiteral("False"));
    EXPECT_EQ(booleanFromText(booleanText(true)), true);
    EXPECT_EQ(booleanFromText(booleanText(false)), false);
}

} // namespace
