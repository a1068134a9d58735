// What the program shows for a typed text: trim, test, convert, evaluate, write.

#include "conversion/catalogue.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace conversion {
namespace {

const Precision &withDecimals(int decimals)
{
    return kPrecisions[static_cast<std::size_t>(decimals - 2)];
}

// The text shown, or nullopt when the run shows nothing.
std::optional<std::string> calculate(std::string_view typed, int code, int index, int decimals)
{
    const Calculation run = calculate(typed, code, index, withDecimals(decimals), 0);
    EXPECT_EQ(run.text.has_value(), run.outcome() == Calculation::Outcome::Shown);
    return run.text;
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
    for (const Group &group : groups()) {
        for (int index = 0; index < group.typeCount; ++index) {
            if (findType(group.code, index)->rule != Rule::Factor)
                continue;
            for (int decimals = 2; decimals <= 7; ++decimals) {
                for (std::string_view typed : {"0", "-0", " 0.000 ", "0e5"})
                    EXPECT_EQ(calculate(typed, group.code, index, decimals), "0")
                        << typed << " by " << group.code << "/" << index;
            }
        }
    }
}

// What the window takes from a run besides the text: the value read, the result it keeps, and
// whether the type is missing. The last result is 2.5 before each run.
TEST(CalculatePath, OutcomeAndState)
{
    using Outcome = Calculation::Outcome;
    struct Case
    {
        std::string_view typed;
        int code;
        int index;
        Outcome outcome;
        std::optional<double> input;
        double result;
        bool typeMissing;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"10", 200, 0, Outcome::Shown, 10, 3.048, false, "3.048"},
        {"\t-3 ", 500, 0, Outcome::Shown, -3, 26.6, false, "26.6"},
        // Nothing is computed: the last result is written again.
        {"10", 200, -1, Outcome::Shown, 10, 2.5, true, "2.5"},
        {"10", 200, 12, Outcome::Shown, 10, 2.5, false, "2.5"},
        {"10", 0, -1, Outcome::Shown, 10, 2.5, false, "2.5"}, // no group picked yet
        {"10", 600, 0, Outcome::Shown, 10, 2.5, false, "2.5"},
        // No number: nothing at all.
        {"abc", 200, 0, Outcome::NoInput, std::nullopt, 0, false, std::nullopt},
        {"1 0", 200, 0, Outcome::NoInput, std::nullopt, 0, false, std::nullopt},
        {"  ", 200, -1, Outcome::NoInput, std::nullopt, 0, false, std::nullopt},
        // A number that cannot be taken; the one that overflows only once converted has been
        // read all the same.
        {"1e400", 200, 0, Outcome::InputError, std::nullopt, 0, false, std::nullopt},
        {"-1e400", 200, -1, Outcome::InputError, std::nullopt, 0, false, std::nullopt},
        {"1e308", 100, 1, Outcome::InputError, 1e308, 0, false, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.typed << "\" by " << c.code << "/" << c.index);
        const Calculation run = calculate(c.typed, c.code, c.index, kPrecisions[2], 2.5);
        EXPECT_EQ(run.outcome(), c.outcome);
        EXPECT_EQ(run.input, c.input);
        if (c.outcome == Outcome::Shown) {
            EXPECT_DOUBLE_EQ(run.result, c.result);
        }
        EXPECT_EQ(run.typeMissing, c.typeMissing);
        EXPECT_EQ(run.text, c.text);
    }
}

} // namespace
} // namespace conversion
