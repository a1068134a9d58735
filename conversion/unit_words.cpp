#include "conversion/unit_words.h"

namespace conversion {

namespace {

// The catalogue's own names in both numbers, the common symbols and abbreviations, British
// spellings. The catalogue's "Ounces" are the ones its factors give, whatever a reader takes an
// ounce to be; "t" and the bare "degrees" stand for two units each.
constexpr UnitWord kUnitWords[] = {
    // clang-format off
    {"millimeters", "Millimeters"}, {"millimeter", "Millimeters"}, {"millimetres", "Millimeters"},
    {"millimetre", "Millimeters"}, {"mm", "Millimeters"},
    {"centimeters", "Centimeters"}, {"centimeter", "Centimeters"}, {"centimetres", "Centimeters"},
    {"centimetre", "Centimeters"}, {"cm", "Centimeters"},
    {"meters", "Meters"}, {"meter", "Meters"}, {"metres", "Meters"}, {"metre", "Meters"},
    {"m", "Meters"},
    {"kilometers", "Kilometers"}, {"kilometer", "Kilometers"}, {"kilometres", "Kilometers"},
    {"kilometre", "Kilometers"}, {"km", "Kilometers"},
    {"inches", "Inches"}, {"inch", "Inches"}, {"in", "Inches"},
    {"feet", "Feet"}, {"foot", "Feet"}, {"ft", "Feet"},
    {"miles", "Miles"}, {"mile", "Miles"}, {"mi", "Miles"},
    {"yards", "Yards"}, {"yard", "Yards"}, {"yd", "Yards"}, {"yds", "Yards"},
    {"sq millimeters", "Sq. Millimeters"}, {"sq millimeter", "Sq. Millimeters"},
    {"sq millimetres", "Sq. Millimeters"}, {"sq millimetre", "Sq. Millimeters"},
    {"sq mm", "Sq. Millimeters"}, {"square millimeters", "Sq. Millimeters"},
    {"square millimeter", "Sq. Millimeters"}, {"square millimetres", "Sq. Millimeters"},
    {"square millimetre", "Sq. Millimeters"}, {"square mm", "Sq. Millimeters"},
    {"sqmm", "Sq. Millimeters"}, {"mm²", "Sq. Millimeters"}, {"mm2", "Sq. Millimeters"},
    {"mm^2", "Sq. Millimeters"},
    {"sq inches", "Sq. Inches"}, {"sq inch", "Sq. Inches"}, {"sq in", "Sq. Inches"},
    {"square inches", "Sq. Inches"}, {"square inch", "Sq. Inches"}, {"square in", "Sq. Inches"},
    {"sqin", "Sq. Inches"}, {"in²", "Sq. Inches"}, {"in2", "Sq. Inches"}, {"in^2", "Sq. Inches"},
    {"sq centimeters", "Sq. Centimeters"}, {"sq centimeter", "Sq. Centimeters"},
    {"sq centimetres", "Sq. Centimeters"}, {"sq centimetre", "Sq. Centimeters"},
    {"sq cm", "Sq. Centimeters"}, {"square centimeters", "Sq. Centimeters"},
    {"square centimeter", "Sq. Centimeters"}, {"square centimetres", "Sq. Centimeters"},
    {"square centimetre", "Sq. Centimeters"}, {"square cm", "Sq. Centimeters"},
    {"sqcm", "Sq. Centimeters"}, {"cm²", "Sq. Centimeters"}, {"cm2", "Sq. Centimeters"},
    {"cm^2", "Sq. Centimeters"},
    {"sq meters", "Sq. Meters"}, {"sq meter", "Sq. Meters"}, {"sq metres", "Sq. Meters"},
    {"sq metre", "Sq. Meters"}, {"sq m", "Sq. Meters"}, {"square meters", "Sq. Meters"},
    {"square meter", "Sq. Meters"}, {"square metres", "Sq. Meters"}, {"square metre", "Sq. Meters"},
    {"square m", "Sq. Meters"}, {"sqm", "Sq. Meters"}, {"m²", "Sq. Meters"}, {"m2", "Sq. Meters"},
    {"m^2", "Sq. Meters"},
    {"sq feet", "Sq. Feet"}, {"sq foot", "Sq. Feet"}, {"sq ft", "Sq. Feet"},
    {"square feet", "Sq. Feet"}, {"square foot", "Sq. Feet"}, {"square ft", "Sq. Feet"},
    {"sqft", "Sq. Feet"}, {"ft²", "Sq. Feet"}, {"ft2", "Sq. Feet"}, {"ft^2", "Sq. Feet"},
    {"sq miles", "Sq. Miles"}, {"sq mile", "Sq. Miles"}, {"sq mi", "Sq. Miles"},
    {"square miles", "Sq. Miles"}, {"square mile", "Sq. Miles"}, {"square mi", "Sq. Miles"},
    {"sqmi", "Sq. Miles"}, {"mi²", "Sq. Miles"}, {"mi2", "Sq. Miles"}, {"mi^2", "Sq. Miles"},
    {"sq kilometers", "Sq. Kilometers"}, {"sq kilometer", "Sq. Kilometers"},
    {"sq kilometres", "Sq. Kilometers"}, {"sq kilometre", "Sq. Kilometers"},
    {"sq km", "Sq. Kilometers"}, {"square kilometers", "Sq. Kilometers"},
    {"square kilometer", "Sq. Kilometers"}, {"square kilometres", "Sq. Kilometers"},
    {"square kilometre", "Sq. Kilometers"}, {"square km", "Sq. Kilometers"},
    {"sqkm", "Sq. Kilometers"}, {"km²", "Sq. Kilometers"}, {"km2", "Sq. Kilometers"},
    {"km^2", "Sq. Kilometers"},
    {"cu centimeters", "Cu. Centimeters"}, {"cu centimeter", "Cu. Centimeters"},
    {"cu centimetres", "Cu. Centimeters"}, {"cu centimetre", "Cu. Centimeters"},
    {"cu cm", "Cu. Centimeters"}, {"cubic centimeters", "Cu. Centimeters"},
    {"cubic centimeter", "Cu. Centimeters"}, {"cubic centimetres", "Cu. Centimeters"},
    {"cubic centimetre", "Cu. Centimeters"}, {"cubic cm", "Cu. Centimeters"},
    {"cucm", "Cu. Centimeters"}, {"cm³", "Cu. Centimeters"}, {"cm3", "Cu. Centimeters"},
    {"cm^3", "Cu. Centimeters"}, {"cc", "Cu. Centimeters"}, {"ccm", "Cu. Centimeters"},
    {"cu inches", "Cu. Inches"}, {"cu inch", "Cu. Inches"}, {"cu in", "Cu. Inches"},
    {"cubic inches", "Cu. Inches"}, {"cubic inch", "Cu. Inches"}, {"cubic in", "Cu. Inches"},
    {"cuin", "Cu. Inches"}, {"in³", "Cu. Inches"}, {"in3", "Cu. Inches"}, {"in^3", "Cu. Inches"},
    {"cu feet", "Cu. Feet"}, {"cu foot", "Cu. Feet"}, {"cu ft", "Cu. Feet"},
    {"cubic feet", "Cu. Feet"}, {"cubic foot", "Cu. Feet"}, {"cubic ft", "Cu. Feet"},
    {"cuft", "Cu. Feet"}, {"ft³", "Cu. Feet"}, {"ft3", "Cu. Feet"}, {"ft^3", "Cu. Feet"},
    {"cu meters", "Cu. Meters"}, {"cu meter", "Cu. Meters"}, {"cu metres", "Cu. Meters"},
    {"cu metre", "Cu. Meters"}, {"cu m", "Cu. Meters"}, {"cubic meters", "Cu. Meters"},
    {"cubic meter", "Cu. Meters"}, {"cubic metres", "Cu. Meters"}, {"cubic metre", "Cu. Meters"},
    {"cubic m", "Cu. Meters"}, {"cum", "Cu. Meters"}, {"m³", "Cu. Meters"}, {"m3", "Cu. Meters"},
    {"m^3", "Cu. Meters"},
    {"pints", "Pints"}, {"pint", "Pints"}, {"pt", "Pints"}, {"pts", "Pints"},
    {"quarts", "Quarts"}, {"quart", "Quarts"}, {"qt", "Quarts"}, {"qts", "Quarts"},
    {"gallons", "Gallons"}, {"gallon", "Gallons"}, {"gal", "Gallons"}, {"gals", "Gallons"},
    {"liters", "Liters"}, {"liter", "Liters"}, {"litres", "Liters"}, {"litre", "Liters"},
    {"l", "Liters"}, {"lt", "Liters"}, {"ltr", "Liters"},
    {"milliliters", "Milliliters"}, {"milliliter", "Milliliters"}, {"millilitres", "Milliliters"},
    {"millilitre", "Milliliters"}, {"ml", "Milliliters"},
    {"grams", "Grams"}, {"gram", "Grams"}, {"grammes", "Grams"}, {"gramme", "Grams"},
    {"g", "Grams"},
    {"kilograms", "Kilograms"}, {"kilogram", "Kilograms"}, {"kilogrammes", "Kilograms"},
    {"kilogramme", "Kilograms"}, {"kg", "Kilograms"}, {"kgs", "Kilograms"}, {"kilo", "Kilograms"},
    {"kilos", "Kilograms"},
    {"ounces", "Ounces"}, {"ounce", "Ounces"}, {"oz", "Ounces"},
    {"pounds", "Pounds"}, {"pound", "Pounds"}, {"lb", "Pounds"}, {"lbs", "Pounds"},
    {"tons", "Tons"}, {"ton", "Tons"}, {"short tons", "Tons"}, {"short ton", "Tons"},
    {"us tons", "Tons"}, {"us ton", "Tons"},
    {"metric tons", "Metric Tons"}, {"metric ton", "Metric Tons"}, {"tonnes", "Metric Tons"},
    {"tonne", "Metric Tons"},
    // Short tons or metric tons: refused as ambiguous.
    {"t", "Tons"}, {"t", "Metric Tons"},
    {"centigrade", "Centigrade"}, {"celsius", "Centigrade"}, {"degrees centigrade", "Centigrade"},
    {"degree centigrade", "Centigrade"}, {"degrees celsius", "Centigrade"},
    {"degree celsius", "Centigrade"}, {"deg c", "Centigrade"}, {"degc", "Centigrade"},
    {"c", "Centigrade"}, {"°c", "Centigrade"}, {"℃", "Centigrade"},
    {"fahrenheit", "Fahrenheit"}, {"degrees fahrenheit", "Fahrenheit"},
    {"degree fahrenheit", "Fahrenheit"}, {"deg f", "Fahrenheit"}, {"degf", "Fahrenheit"},
    {"f", "Fahrenheit"}, {"°f", "Fahrenheit"}, {"℉", "Fahrenheit"},
    // Degrees of which scale: refused as ambiguous.
    {"degrees", "Centigrade"}, {"degrees", "Fahrenheit"}, {"degree", "Centigrade"},
    {"degree", "Fahrenheit"}, {"deg", "Centigrade"}, {"deg", "Fahrenheit"}, {"°", "Centigrade"},
    {"°", "Fahrenheit"},
    // clang-format on
};

} // namespace

std::span<const UnitWord> unitWords()
{
    return kUnitWords;
}

} // namespace conversion
