// What the program shows for a typed text: trim, test, convert, write, as the calculator does it.

#include "conversion/catalogue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

namespace conversion {
namespace {

std::string patternWithDecimals(int decimals)
{
    return "#." + std::string(static_cast<std::size_t>(decimals), '#') + ";;0";
}

// nullopt when the text is not a number, or the result cannot be written.
std::optional<std::string> calculate(std::string_view typed, int code, int index, int decimals)
{
    const std::string_view text = TrimBlanks(typed);
    if (!IsNumeric(text))
        return std::nullopt;
    const auto value = ToDouble(text);
    if (!value)
        return std::nullopt;
    const auto result = Evaluate(code, index, *value);
    if (!result)
        return std::nullopt;
    return FormatNumber(*result, patternWithDecimals(decimals));
}

TEST(CalculatePath, TypedTexts)
{
    struct Case
    {
        std::string_view typed;
        int code;
        int index;
        int decimals;
        std::optional<std::string_view> shown;
    };
    const Case cases[] = {
        {"10", 200, 0, 4, "3.048"},
        {"0.5", 200, 0, 2, ".15"},
        {"1", 200, 2, 2, "3.28"},
        {" 12 ", 200, 5, 2, "30.48"},
        {"5", 100, 4, 2, "4645."},
        {"1", 300, 1, 4, "31.1035"},
        {"1", 400, 5, 4, ".5506"},
        {"0", 500, 0, 2, "32."},
        {"100", 500, 0, 7, "212."},
        {"-40", 500, 1, 2, "-40."},
        {"-40", 500, 0, 2, "-40."},
        {"212", 500, 1, 3, "100."},
        {"98.6", 500, 1, 7, "37."},
        {"0.3048", 200, 2, 7, "1.0000488"}, // metres of a foot back to feet
        {"-1e-400", 200, 0, 2, "0"},
        {"1e308", 100, 1, 2, std::nullopt}, // the square millimetres overflow to infinity
        {"1e400", 200, 0, 2, std::nullopt},
        {"abc", 200, 0, 2, std::nullopt},
        {"", 200, 0, 2, std::nullopt},
        {"10", 600, 0, 2, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.typed << "\" by " << c.code << "/" << c.index
                                        << " with " << c.decimals << " decimals");
        const auto shown = calculate(c.typed, c.code, c.index, c.decimals);
        if (c.shown)
            EXPECT_EQ(shown, std::string(*c.shown));
        else
            EXPECT_EQ(shown, std::nullopt);
    }
}

TEST(CalculatePath, ZeroByEveryFactorIsZero)
{
    for (const Group &group : Groups()) {
        for (int index = 0; index < group.typeCount; ++index) {
            if (FindType(group.code, index)->rule != Rule::Factor)
                continue;
            for (int decimals = 2; decimals <= 7; ++decimals) {
                for (std::string_view typed : {"0", "-0", " 0.000 ", "0e5"})
                    EXPECT_EQ(calculate(typed, group.code, index, decimals), "0")
                        << typed << " by " << group.code << "/" << index;
            }
        }
    }
}

} // namespace
} // namespace conversion
