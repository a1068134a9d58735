/*
 * Checks the conversion of typed queries such as "10 ft to m", from the raw text to either an
 * answer or a refusal. Tables of rows are run through answerQuery, whose variant result is opened
 * first and then compared field by field. Other tests walk the catalogue through groups() and
 * findType, so that every type is compared with what calculate, findUnitPair, findTypeByText and
 * the word table give for it. The tests share nothing but constant tables and can run in any
 * order. Expected results are compared as text, so a change in number formatting fails here just
 * as a wrong factor does.
 */
#include "conversion/query.h"

#include "conversion/calculate.h"
#include "conversion/number_format.h"
#include "conversion/string_table.h"
#include "conversion/unit_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace conversion {
namespace {

using Kind = QueryRefusal::Kind;

// One query that must be answered. The pair of code and index names the expected conversion type,
// and their sum is the id of its list text: "10 ft to m" expects 200 and 0, so string 200, "Feet
// to Meters".
struct AnswerCase
{
    std::string_view query;
    int code;
    int index;
    // The exact text, not a number: a value below one starts with the point (".3252"), and a whole
    // result may keep its point ("-40."). The point stays a point even when the query is read with
    // a comma, as in "36,6 C F", which gives "97.88".
    std::string_view result;
    // The separator handed to answerQuery. A comma is accepted besides the point and does not
    // replace it, which is why "36,6 C F" and "36.6 C F" both answer under ','.
    char decimal = '.';
};

// Four decimals, the window's start.
constexpr AnswerCase answerCases[] = {
    {"10 ft to m", 200, 0, "3.048"},
    {"10 ft in m", 200, 0, "3.048"},
    {"10 feet meters", 200, 0, "3.048"},
    {"10ft m", 200, 0, "3.048"},
    {"10 FT TO M", 200, 0, "3.048"},
    {"10 Feet to Meters", 200, 0, "3.048"},
    {"10 foot into metres", 200, 0, "3.048"},
    {"  10 \t ft  ->  m \n", 200, 0, "3.048"},
    {"10 ft = m", 200, 0, "3.048"},
    {"10 ft. as m.", 200, 0, "3.048"},
    {"0 ft m", 200, 0, "0"},
    {"-40 c f", 500, 0, "-40."},
    {"3.5 sq ft to sq m", 100, 5, ".3252"},
    {"3.5 ft² m²", 100, 5, ".3252"},
    {"3.5 square feet to square meters", 100, 5, ".3252"},
    {"3.5 Sq. Feet to Sq. Meters", 100, 5, ".3252"},
    {"100 F to C", 500, 1, "37.7778"},
    {"100 °F to °C", 500, 1, "37.7778"},
    {"100°F °C", 500, 1, "37.7778"},
    {"100 degrees fahrenheit to degrees celsius", 500, 1, "37.7778"},
    {"36,6 C F", 500, 0, "97.88", ','},
    {"36.6 C F", 500, 0, "97.88", ','},
    {"10 in to cm", 200, 5, "25.4"},
    {"10 in in cm", 200, 5, "25.4"},
    {"10 m in", 200, 3, "393.7"},
    {"1 sq. in. to sq. mm", 100, 1, "645.2"},
    {"1 mm² in²", 100, 0, ".0016"},
    {"1 l gal", 400, 9, ".2642"},
    {"2 qt l", 400, 7, "1.8928"},
    {"1 pint litres", 400, 5, ".5506"},
    {"1 kg oz", 300, 3, "32.15"},
    {"1 g oz", 300, 0, ".0322"},
    {"1 tonne tons", 300, 6, "1.102"},
    {"1 ton metric tons", 300, 4, ".9072"},
    {"1 cc cu in", 400, 0, ".061"},
    {"1 ft³ m³", 400, 3, ".0283"},
    {"5 mi km", 200, 10, "8.045"},
    {"1e3 mm in", 200, 9, "39.37"},
    {"1e3mm in", 200, 9, "39.37"},
    {"+.5 km mi", 200, 11, ".3107"},
    {"-.5 ft m", 200, 0, "-.1524"},
    // The edge cases users type.
    {"10 ft -> m", 200, 0, "3.048"},
    {"10 ft → m", 200, 0, "3.048"},
    {"20 degrees C to F", 500, 0, "68."},
    {"20 degree c to degrees f", 500, 0, "68."},
    {"20 deg. C to deg. F", 500, 0, "68."},
    {"68 degrees Fahrenheit to C", 500, 1, "20."},
    {"100 ºF ºC", 500, 1, "37.7778"},
    {"100 ˚F to ˚C", 500, 1, "37.7778"},
    {"2 US gal to l", 400, 6, "7.57"},
    {"2 us gallons to liters", 400, 6, "7.57"},
    {"1 US liquid quart l", 400, 7, ".9464"},
    {"1 troy ounce to g", 300, 1, "31.1035"},
    {"1 ozt g", 300, 1, "31.1035"},
    {"1 oz t g", 300, 1, "31.1035"},
    {"1 kg to troy oz", 300, 3, "32.15"},
    {"1 dry pint l", 400, 5, ".5506"},
    {"1 l to US dry pints", 400, 10, "1.816"},
    {"1 short ton kg", 300, 5, "907.2"},
    // German, French, Spanish and Russian names and connectors, in either number and case,
    // with and without accents and the sharp s.
    {"10 fuß in meter", 200, 0, "3.048"},
    {"10 Fuß nach Meter", 200, 0, "3.048"},
    {"10 FUSS IN METER", 200, 0, "3.048"},
    {"10 FUẞ IN METER", 200, 0, "3.048"},
    {"1 Zoll in Zentimeter", 200, 5, "2.54"},
    {"1 Meile in km", 200, 10, "1.609"},
    {"1 Unze in Gramm", 300, 1, "31.1035"},
    {"1 Tonne in kurze Tonnen", 300, 6, "1.102"},
    {"1 Gallone in Liter", 400, 6, "3.785"},
    {"1 Quadratfuß in Quadratmeter", 100, 5, ".0929"},
    {"1 Kubikfuß in Kubikmeter", 400, 3, ".0283"},
    {"20 Grad Celsius in Grad Fahrenheit", 500, 0, "68."},
    {"5 pieds en mètres", 200, 0, "1.524"},
    {"5 pieds en metres", 200, 0, "1.524"},
    {"5 PIEDS EN MÈTRES", 200, 0, "1.524"},
    {"1 pied à mètres", 200, 0, ".3048"},
    {"1 pouce en centimètres", 200, 5, "2.54"},
    {"1 mille en kilomètres", 200, 10, "1.609"},
    {"1 once en grammes", 300, 1, "31.1035"},
    {"1 pied carré en mètres carrés", 100, 5, ".0929"},
    {"1 gallon en litres", 400, 6, "3.785"},
    {"20 degrés Celsius en degrés Fahrenheit", 500, 0, "68."},
    {"5 pies a metros", 200, 0, "1.524"},
    {"5 pies en metros", 200, 0, "1.524"},
    {"1 pulgada a centímetros", 200, 5, "2.54"},
    {"1 pulgada a centimetros", 200, 5, "2.54"},
    {"1 milla a kilómetros", 200, 10, "1.609"},
    {"1 onza a gramos", 300, 1, "31.1035"},
    {"1 galón a litros", 400, 6, "3.785"},
    {"1 GALÓN A LITROS", 400, 6, "3.785"},
    {"1 cuarto de galón a litros", 400, 7, ".9464"},
    {"1 pie cuadrado a metros cuadrados", 100, 5, ".0929"},
    {"1 tonelada a toneladas cortas", 300, 6, "1.102"},
    {"20 grados Celsius a grados Fahrenheit", 500, 0, "68."},
    {"10 футов в метры", 200, 0, "3.048"},
    {"10 футов в метрах", 200, 0, "3.048"},
    {"1 фут в метры", 200, 0, ".3048"},
    {"10 ФУТОВ В МЕТРЫ", 200, 0, "3.048"},
    {"1 дюйм в сантиметры", 200, 5, "2.54"},
    {"1 миля в км", 200, 10, "1.609"},
    {"1 унция в граммы", 300, 1, "31.1035"},
    {"1 галлон в литры", 400, 6, "3.785"},
    {"1 квадратный фут в квадратные метры", 100, 5, ".0929"},
    {"1 кв фут в кв м", 100, 5, ".0929"},
    {"20 градусов Цельсия в градусы Фаренгейта", 500, 0, "68."},
    {"1 тонна в короткие тонны", 300, 6, "1.102"},
    {"1 тонна во короткие тонны", 300, 6, "1.102"},
};

TEST(Query, Answers)
{
    for (const AnswerCase &c : answerCases) {
        // Names the row in any failure message below, since all rows run inside one test.
        SCOPED_TRACE(c.query);
        const QueryResult result = answerQuery(c.query, kPrecisions[kStartPrecision], c.decimal);
        const QueryAnswer *answer = std::get_if<QueryAnswer>(&result);
        // A refusal makes get_if return null. ASSERT leaves the test at that point, so the rows
        // after the first refused one are not run, while the EXPECT checks below let the loop go
        // on.
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(answer->code, c.code);
        EXPECT_EQ(answer->index, c.index);
        EXPECT_EQ(answer->result, c.result);
        // A new row needs a code and index that exist in the catalogue, because the units are read
        // through this pointer.
        const ConversionType *type = findType(c.code, c.index);
        // The type's list text is looked up by code plus index, so string ids and type indexes
        // have to stay in step: "5 mi km" expects 200 and 10, hence string 210.
        EXPECT_EQ(answer->type, stringText(c.code + c.index));
        EXPECT_EQ(answer->sourceUnit, type->sourceUnit);
        EXPECT_EQ(answer->targetUnit, type->targetUnit);
    }
}

// The answer keeps the number as it was typed, comma and trailing zero included, and does not
// print the parsed value again. The number is cut from "1,50ft" without a blank to mark its end.
TEST(Query, AnswerCarriesTheNumberAsGiven)
{
    const QueryResult result = answerQuery("1,50ft m", kPrecisions[0], ',');
    ASSERT_TRUE(std::holds_alternative<QueryAnswer>(result));
    const QueryAnswer &answer = std::get<QueryAnswer>(result);
    EXPECT_EQ(answer.number, "1,50");
    EXPECT_EQ(answer.type, "Feet to Meters");
    EXPECT_EQ(answer.sourceUnit, "Feet");
    EXPECT_EQ(answer.targetUnit, "Meters");
    // 1.5 times 0.3048 is 0.4572, which the first precision rounds to two decimals, without a zero
    // before the point.
    EXPECT_EQ(answer.result, ".46");
}

// One query that must be refused, with everything the refusal reports.
struct RefusalCase
{
    std::string_view query;
    Kind kind;
    // The part of the query that is at fault, quoted as typed: "Fahrenhiet" keeps its capital. For
    // a pair the catalogue lacks it runs from the first unit to the second, connector included
    // ("lb to kg"). It is empty when there is nothing to quote, as for a blank query or a bare
    // "10".
    std::string_view word;
    // What the names mean depends on the kind. For UnknownUnit they are near matches, possibly
    // none; for AmbiguousUnit the units the word could stand for; for NotACataloguePair the two
    // units understood, source first. In the rows of the other kinds the list is empty. Order
    // counts, since whole vectors are compared.
    std::vector<std::string_view> names;
    char decimal = '.';
};

// Not constexpr like the other tables, because the rows hold vectors with allocated elements. Two
// InputError rows differ in where the range is left: "1e999" does not fit a double at all, while
// "1e308" does, but times about 645.2 for square inches to square millimeters it no longer fits.
// In "1e ft m" the exponent has no digits, so only "1" is taken as the number and "e ft" is left
// over as the unit.
const RefusalCase refusalCases[] = {
    {"", Kind::Unreadable, "", {}},
    {" \t ", Kind::Unreadable, "", {}},
    {"ft m", Kind::Unreadable, "ft", {}},
    {"ten ft m", Kind::Unreadable, "ten", {}},
    {"10", Kind::Unreadable, "", {}},
    {"10 ft", Kind::Unreadable, "ft", {}},
    {"10ft", Kind::Unreadable, "ft", {}},
    {"10 ft to", Kind::Unreadable, "to", {}},
    {"10 ft m cm", Kind::UnknownUnit, "m cm", {"Millimeters", "Centimeters", "Sq. Centimeters"}},
    {"10 fet to m", Kind::UnknownUnit, "fet", {"Feet"}},
    {"10 ft to mtrs", Kind::UnknownUnit, "mtrs", {"Meters", "Pints", "Quarts"}},
    {"10 Fahrenhiet C", Kind::UnknownUnit, "Fahrenhiet", {"Fahrenheit"}},
    {"10 parsecs to m", Kind::UnknownUnit, "parsecs", {}}, // nothing near enough
    {"10 kilometres to mils", Kind::UnknownUnit, "mils", {"Miles", "Sq. Miles", "Gallons"}},
    {"10 ft to ssq m",
     Kind::UnknownUnit,
     "ssq m",
     {"Sq. Meters", "Sq. Millimeters", "Sq. Centimeters"}},
    {"10 foo bar", Kind::UnknownUnit, "foo", {"Feet"}},
    {"10 lb to kg", Kind::NotACataloguePair, "lb to kg", {"Pounds", "Kilograms"}},
    {"10 m to cm", Kind::NotACataloguePair, "m to cm", {"Meters", "Centimeters"}},
    {"10 ft to in", Kind::NotACataloguePair, "ft to in", {"Feet", "Inches"}},
    {"10 km m", Kind::NotACataloguePair, "km m", {"Kilometers", "Meters"}},
    {"10 ft ft", Kind::NotACataloguePair, "ft ft", {"Feet", "Feet"}},
    {"10 sq ft to m", Kind::NotACataloguePair, "sq ft to m", {"Sq. Feet", "Meters"}},
    {"10 t to kg", Kind::AmbiguousUnit, "t", {"Tons", "Metric Tons"}},
    {"100 degrees to c", Kind::AmbiguousUnit, "degrees", {"Centigrade", "Fahrenheit"}},
    {"1,5 ft m", Kind::NotNumeric, "1,5", {}},
    {"1.234,5 ft m", Kind::NotNumeric, "1.234,5", {}, ','},
    {"1,234.5 ft m", Kind::NotNumeric, "1,234.5", {}, ','},
    {"- ft m", Kind::NotNumeric, "-", {}},
    {"1e ft m", Kind::UnknownUnit, "e ft", {"Feet", "Sq. Feet", "Cu. Feet"}},
    {"1e999 ft m", Kind::InputError, "1e999", {}},
    {"1e308 sq in sq mm", Kind::InputError, "1e308", {}},
    // The units are read before the number.
    {"1,5 fet m", Kind::UnknownUnit, "fet", {"Feet"}},
    // The ounce, the pint and the ton that the catalogue has not are no other name for its own.
    {"1 avoirdupois ounce to g",
     Kind::NotACataloguePair,
     "avoirdupois ounce to g",
     {"Avoirdupois Ounces", "Grams"}},
    {"1 US pint to l", Kind::NotACataloguePair, "US pint to l", {"US Liquid Pints", "Liters"}},
    {"1 imperial gallon to l",
     Kind::NotACataloguePair,
     "imperial gallon to l",
     {"Imperial Gallons", "Liters"}},
    {"1 long ton to kg", Kind::NotACataloguePair, "long ton to kg", {"Long Tons", "Kilograms"}},
    {"1 Pfund in kg", Kind::NotACataloguePair, "Pfund in kg", {"Pounds", "Kilograms"}},
    {"100 grados a c", Kind::AmbiguousUnit, "grados", {"Centigrade", "Fahrenheit"}},
    {"100 градусов в c", Kind::AmbiguousUnit, "градусов", {"Centigrade", "Fahrenheit"}},
    {"10 ft to", Kind::Unreadable, "to", {}},
    {"10 ft →", Kind::Unreadable, "→", {}},
    // The refused part as the query gives it, its blanks kept.
    {"10  parsecs   to m", Kind::UnknownUnit, "parsecs", {}},
    {"10 foo  bar", Kind::UnknownUnit, "foo", {"Feet"}},
    // A word too many for any query: no answer, whatever the words before it.
    {"10 ft to m x", Kind::UnknownUnit, "m x", {}},
    {"10 a b c d e f g h", Kind::Unreadable, "a b c d e f g", {}},
    {"10 ft to m a b c d e f", Kind::Unreadable, "ft to m a b c d", {}},
};

TEST(Query, Refusals)
{
    for (const RefusalCase &c : refusalCases) {
        SCOPED_TRACE(c.query);
        const QueryResult result = answerQuery(c.query, kPrecisions[kStartPrecision], c.decimal);
        const QueryRefusal *refusal = std::get_if<QueryRefusal>(&result);
        // An answer where a refusal is due ends the test here, before the null pointer is used.
        ASSERT_NE(refusal, nullptr);
        EXPECT_EQ(refusal->kind, c.kind);
        EXPECT_EQ(refusal->word, c.word);
        EXPECT_EQ(refusal->names, c.names);
    }
}

// Every conversion type answers to its own unit names, at every precision and with either
// separator, with the text the window's calculate shows.
TEST(Query, EveryTypeByItsUnitNamesAnswersAsTheWindow)
{
    // Counts the types visited, so that the total at the end shows the loops really covered the
    // catalogue and did not pass by running over nothing.
    int rows = 0;
    for (const Group &group : groups()) {
        for (int index = 0; index < group.typeCount; ++index, ++rows) {
            // Indexes within a group run from 0 to typeCount - 1 without gaps; each one is
            // dereferenced straight away.
            const ConversionType &type = *findType(group.code, index);
            for (const Precision &precision : kPrecisions) {
                // Covers the bare factor, a negative value, a small value that rounding may cut
                // down, and one with many digits. All are written with a point although the query
                // is read with ',', which relies on the point staying valid beside the comma.
                for (const char *number : {"1", "-12.5", "0.001", "98765.4321"}) {
                    // Uses the catalogue's own unit names, so a query can hold names of several
                    // words, such as "1 Sq. Feet to Sq. Meters".
                    const std::string query = std::string(number) + " "
                                              + std::string(type.sourceUnit) + " to "
                                              + std::string(type.targetUnit);
                    SCOPED_TRACE(query);
                    const QueryResult result = answerQuery(query, precision, ',');
                    ASSERT_TRUE(std::holds_alternative<QueryAnswer>(result));
                    const QueryAnswer &answer = std::get<QueryAnswer>(result);
                    EXPECT_EQ(answer.code, type.code);
                    EXPECT_EQ(answer.index, type.index);
                    EXPECT_EQ(answer.result,
                              calculate(number, type.code, type.index, precision, 0).text);
                }
            }
            // No connector this time: findUnitPair has to find by itself where the first name
            // ends, even when both consist of several words.
            const auto pair = findUnitPair(std::string(type.sourceUnit) + " "
                                           + std::string(type.targetUnit));
            ASSERT_TRUE(std::holds_alternative<const ConversionType *>(pair));
            // Compares addresses, not contents: findUnitPair must return the same catalogue object
            // that findType points to.
            EXPECT_EQ(std::get<const ConversionType *>(pair), &type);
        }
    }
    // Adding or removing a conversion type means changing this total.
    EXPECT_EQ(rows, 46);
}

// List texts are matched more strictly than queries. Case and outer blanks are ignored, but a
// doubled inner blank, a singular in place of the plural or a short form such as "ft" finds
// nothing and gives null.
TEST(Query, TypeByListText)
{
    EXPECT_EQ(findTypeByText("Feet to Meters"), findType(200, 0));
    EXPECT_EQ(findTypeByText("  feet TO meters\t"), findType(200, 0));
    EXPECT_EQ(findTypeByText("Sq. Millimeter to Sq. Inches"), findType(100, 0));
    EXPECT_EQ(findTypeByText("Fahrenheit to Centigrade"), findType(500, 1));
    EXPECT_EQ(findTypeByText("Feet to Meter"), nullptr);
    EXPECT_EQ(findTypeByText("Feet  to Meters"), nullptr);
    EXPECT_EQ(findTypeByText("ft to m"), nullptr);
    EXPECT_EQ(findTypeByText(""), nullptr);
    // Goes from each type to its list text and back. Two types with the same text would fail,
    // because the text can lead to only one of them.
    for (const Group &group : groups()) {
        for (int index = 0; index < group.typeCount; ++index)
            EXPECT_EQ(findTypeByText(stringText(group.code + index)), findType(group.code, index));
    }
}

// convertNumber skips the reading of units: the type is given and the text is only the number,
// which may have blanks around it.
TEST(Query, NumberByAType)
{
    const ConversionType &feetToMeters = *findType(200, 0);
    const QueryResult answered = convertNumber(feetToMeters, " 1,5 ", kPrecisions[5], ',');
    ASSERT_TRUE(std::holds_alternative<QueryAnswer>(answered));
    EXPECT_EQ(std::get<QueryAnswer>(answered).result, ".4572");
    // Returns the kind of a refusal. If the number is answered instead, std::get throws and the
    // test fails.
    const auto kindOf = [&](std::string_view number, char decimal) {
        const QueryResult result = convertNumber(feetToMeters, number, kPrecisions[2], decimal);
        return std::get<QueryRefusal>(result).kind;
    };
    EXPECT_EQ(kindOf("1,5", '.'), Kind::NotNumeric);
    // An empty number is NotNumeric here, whereas an empty query given to answerQuery is
    // Unreadable.
    EXPECT_EQ(kindOf("", '.'), Kind::NotNumeric);
    EXPECT_EQ(kindOf("1e400", ','), Kind::InputError);
    // The same number passes or fails by the factor: 1e308 feet are about 3.048e307 meters and fit
    // a double, while 1e308 square inches exceed its range once multiplied by about 645.2.
    EXPECT_TRUE(std::holds_alternative<QueryAnswer>(convertNumber(feetToMeters, "1e308")));
    EXPECT_EQ(std::get<QueryRefusal>(convertNumber(*findType(100, 1), "1e308")).kind,
              Kind::InputError);
}

// The table is written as queries are compared, and it names every unit of the catalogue.
TEST(UnitWords, TableIsInComparedFormAndCoversTheCatalogue)
{
    // The key is the word together with its unit, so one word may be listed for several units;
    // only the same pair twice is an error.
    std::set<std::pair<std::string_view, std::string_view>> seen;
    for (const UnitWord &entry : unitWords()) {
        SCOPED_TRACE(entry.word);
        EXPECT_FALSE(entry.word.empty());
        EXPECT_TRUE(seen.insert({entry.word, entry.unit}).second) << "listed twice";
        EXPECT_EQ(std::ranges::count_if(entry.word, [](char c) { return c >= 'A' && c <= 'Z'; }),
                  0);
        // Folding an entry must leave it unchanged. An entry written "fuß" would fail, since
        // foldWord makes it "fuss", and that is the spelling the table needs.
        EXPECT_EQ(foldWord(entry.word), entry.word) << "not in compared form";
        // The size is in bytes, and a Cyrillic letter takes two in UTF-8. A longer entry needs a
        // larger kLongestUnitWord, as a query word beyond that limit names no unit.
        EXPECT_LE(entry.word.size(), kLongestUnitWord);
        // Only "in" is both: inches, and between the units ("10 in in cm").
        EXPECT_TRUE(entry.word == "in" || !isConnector(entry.word)) << "a connector";
        EXPECT_NE(entry.word.front(), ' ');
        EXPECT_NE(entry.word.back(), ' ');
        // Abbreviations are listed without their closing point, yet "10 ft. as m." is answered, so
        // the point must not be part of the entry.
        EXPECT_NE(entry.word.back(), '.');
        EXPECT_EQ(entry.word.find("  "), std::string_view::npos);
        // At most two blanks, so at most three words, which is enough for a name like "cuarto de
        // galon".
        EXPECT_LE(std::ranges::count(entry.word, ' '), 2);
    }
    // The other direction: each unit name used by a type must be the target of at least one entry,
    // spelled exactly as in the catalogue.
    for (const Group &group : groups()) {
        for (int index = 0; index < group.typeCount; ++index) {
            const ConversionType &type = *findType(group.code, index);
            for (std::string_view unit : {type.sourceUnit, type.targetUnit}) {
                EXPECT_TRUE(std::ranges::any_of(unitWords(), [unit](const UnitWord &entry) {
                    return entry.unit == unit;
                })) << unit;
            }
        }
    }
}

// A word and its folded form. The two can differ in length, as "ẞ" is three bytes and becomes the
// two of "ss".
struct FoldCase
{
    std::string_view word;
    std::string_view folded;
};

// Folding lowers case, drops accents and brings the look-alike signs "º" and "˚" to the degree
// sign. "×" and "÷" lie among the accented Latin letters, at the same distance as a capital from
// its small letter, so plain case shifting would turn one into the other; the row keeps them
// apart. A lone lead byte such as "\xd0" has to come through unchanged.
constexpr FoldCase foldCases[] = {
    {"Feet", "feet"},       {"Fuß", "fuss"},
    {"FUẞ", "fuss"},        {"Mètres", "metres"},
    {"GALÓN", "galon"},     {"Quadratfuß", "quadratfuss"},
    {"ÀÉÎÕÜÇÑ", "aeioucn"}, {"ФУТОВ", "футов"},
    {"МЕТРЫ", "метры"},     {"Ёмкость", "емкость"},
    {"ёж", "еж"},           {"ºF", "°f"},
    {"˚C", "°c"},           {"×÷", "×÷"},
    {"m²", "m²"},           {"\xff\xc3", "\xff\xc3"}, // no UTF-8: as it is
    {"\xd0", "\xd0"},
};

TEST(UnitWords, FoldsAsQueriesAreCompared)
{
    for (const FoldCase &c : foldCases)
        EXPECT_EQ(foldWord(c.word), c.folded) << c.word;
    // The second argument limits the length of the result: of "quadratfuss" the first four letters
    // remain.
    EXPECT_EQ(foldWord("Quadratfuß", 4), "quad");
}

// One of every catalogue unit has its own name, the two scales aside.
TEST(UnitWords, SingularNames)
{
    for (const Group &group : groups()) {
        for (int index = 0; index < group.typeCount; ++index) {
            const ConversionType &type = *findType(group.code, index);
            for (std::string_view unit : {type.sourceUnit, type.targetUnit}) {
                const std::string_view one = singularName(unit);
                // The names of the temperature scales have no singular, so singularName must hand
                // them back as they are. For every other unit, getting the same name back means
                // its singular is lacking.
                if (unit == "Centigrade" || unit == "Fahrenheit")
                    EXPECT_EQ(one, unit);
                else
                    EXPECT_NE(one, unit);
            }
        }
    }
    EXPECT_EQ(singularName("Feet"), "Foot");
    EXPECT_EQ(singularName("Sq. Inches"), "Sq. Inch");
    EXPECT_EQ(singularName("Metric Tons"), "Metric Ton");
}

// The notes name the catalogue's own factor to the metric unit, and only the units whose names
// readers take for another unit carry one.
TEST(UnitWords, NotesGiveTheCataloguesFactor)
{
    // A unit that must carry a note, with the type whose factor the note has to quote.
    struct Noted
    {
        std::string_view unit;
        std::string_view toMetric; // the list text of the type that gives the factor
    };
    constexpr Noted noted[] = {
        {"Ounces", "Ounces to Grams"},    {"Pints", "Pints to Liters"},
        {"Tons", "Tons to Kilograms"},    {"Quarts", "Quarts to Liters"},
        {"Gallons", "Gallons to Liters"},
    };
    for (const Noted &n : noted) {
        // The list text must match the catalogue, because findTypeByText gives null for a text it
        // does not know.
        const ConversionType &type = *findTypeByText(n.toMetric);
        // Converting "1" yields the factor itself as text. It comes from the catalogue and is not
        // written out here, so changing a factor there fails this test until the note is changed
        // too.
        const std::string factor
            = calculate("1", type.code, type.index, kPrecisions[5], 0).text.value();
        const std::string_view note = unitNote(n.unit);
        EXPECT_TRUE(note.starts_with(std::string(n.unit) + " are ")) << note;
        // The note is searched for the form readerNumber gives, not for the raw text, which for a
        // value below one starts at the point.
        EXPECT_NE(note.find(readerNumber(factor)), std::string_view::npos)
            << note << " does not give " << readerNumber(factor);
    }
    for (const Group &group : groups()) {
        for (int index = 0; index < group.typeCount; ++index) {
            const ConversionType &type = *findType(group.code, index);
            for (std::string_view unit : {type.sourceUnit, type.targetUnit}) {
                // Checks both directions at once: a unit outside the list with a note fails, and
                // so does a listed unit without one.
                const bool isNoted = std::ranges::any_of(
                    noted, [unit](const Noted &n) { return n.unit == unit; });
                EXPECT_EQ(unitNote(unit).empty(), !isNoted) << unit;
            }
        }
    }
}

// A query of a million words is read no further than any query can use: the refusal quotes
// the words read, not the text.
TEST(Query, ReadsNoFurtherThanAQueryCanUse)
{
    // Builds "10 a a a ..." with a million words after the number, far more than are read.
    std::string query = "10";
    for (int i = 0; i < 1'000'000; ++i)
        query += " a";
    const QueryResult result = answerQuery(query);
    const QueryRefusal *refusal = std::get_if<QueryRefusal>(&result);
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->kind, Kind::Unreadable);
    // Each word read is one letter, with one blank between words, so n words quote 2n - 1 bytes;
    // the seven in "a b c d e f g" take 13. The bound therefore holds only if reading stops at
    // kMostQueryWords.
    EXPECT_LE(refusal->word.size(), 2 * kMostQueryWords);
    // Drops "10 " at the front, as findUnitPair takes the units without a number, and it has to
    // stop reading just as early.
    const auto pair = findUnitPair(query.substr(3));
    ASSERT_TRUE(std::holds_alternative<QueryRefusal>(pair));
    EXPECT_LE(std::get<QueryRefusal>(pair).word.size(), 2 * kMostQueryWords);
    // A word longer than any unit's names none, and is not taken for a shorter one.
    EXPECT_EQ(
        std::get<QueryRefusal>(answerQuery("10 " + std::string(kLongestUnitWord, 'f') + "t m"))
            .kind,
        Kind::UnknownUnit);
    // A single word of 1,048,576 letters in the target's place is refused as an unknown unit, the
    // same kind as a short misspelling.
    EXPECT_EQ(std::get<QueryRefusal>(answerQuery("10 ft " + std::string(1 << 20, 'm'))).kind,
              Kind::UnknownUnit);
}

} // namespace
} // namespace conversion
